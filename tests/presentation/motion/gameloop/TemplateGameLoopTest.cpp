/*
 * Plays a two-level game through the template's loop, with win and lose events and button taps as
 * its input. The fixture writes levels, storage and scene as YAML, loads the scene and lets it
 * settle, so a test begins with the first level already playing. Outcomes are read from the loop's
 * state, the end panel, the particles, the played sounds and the analytics events. Sounds and
 * events are emptied as they are read, so each check covers just what happened since the one
 * before.
 */
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "core/events/LevelEventCode.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/PresentationGame.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/analytics/AnalyticsService.h"
#include "shell/levelloop/StateGameController.h"

using namespace Engine;
using namespace VantorGames;
using namespace VantorGames::Analytics;
using Quenloft::Events::GameEventHandler;
using Quenloft::Events::LevelEventCode;
using testing::ElementsAre;
using testing::IsEmpty;
using State = StateGameController::State;

namespace {

/// Notes the keyed events that reach it.
class EventNotes : public AnalyticsService {
public:
    static void Describe(Type<EventNotes>& type) { type.Base<AnalyticsService>(); }

    void SendEventLog(const std::string& eventKey, const AnalyticsParameters& additionData) override {
        // Notes the first parameter alone, which has to exist and be a number, as in
        // "level_started level_index=0".
        sent->push_back(fmt::format("{} {}={}", eventKey, additionData.at(0).first,
                                    additionData.at(0).second.TryGetNumber().value()));
    }

    // Static because the component is created from YAML and the tests hold no reference to it. It
    // outlives a test, so the fixture has to clear it.
    static inline Static<std::vector<std::string>> sent;
};

/// A game of two levels on the template's loop: the loop and its listeners on one object, and an end panel
/// with a title and two buttons. One more sound player stands there with no sounds at all.
class TemplateGameLoopTest : public testing::Test {
protected:
    TemplateGameLoopTest() {
        // The manager that already exists goes first, so that the one spawned next, whose only
        // service is the Notes child, takes its place.
        DestroyNow(AnalyticsManager::Instance()->GetObject());
        game.Spawn(R"(
            components: [AnalyticsManager: {services: [Notes]}]
            children: [{name: Notes, components: [EventNotes]}]
        )");
        for (const char* level : {"first", "second"}) {
            // A level is a pair: the prefab under templates and an asset that points to it by the
            // same name, such as levels/first.
            game.Write(fmt::format("templates/levels/{}.yaml", level), "components: [BaseLevelController]");
            game.Write(fmt::format("assets/levels/{}.yaml", level),
                       fmt::format("PrefabBasedLevelAsset: {{levelPrefab: levels/{}}}", level));
        }
        // The order here decides the level_index in the events: first is 0 and second is 1.
        game.Write("assets/levels/list.yaml", "LevelStorage: {levelAssets: [levels/first, levels/second]}");
        // Written as is and not through fmt, so the braces are single. The components find each
        // other by object name, so renaming an object here means changing the fields that name it
        // and the paths used in the tests.
        game.Write("scenes/game.yaml", R"(
            objects:
              - name: Loop
                components:
                  - StateGameController: {levelStorage: levels/list}
                  - StateBasedGameLoopManager: {stateUI: Screens}
                  - StateBasedAnalyticsEmitter
                  - StateBasedLevelEndSoundFX: {winSound: Win, loseSound: Lose}
                  - StateBasedLevelEndSoundFX
                  - StateBasedWinParticleController: {particle: Sparkles}
                children:
                  - {name: Win, components: [AudioSource: {clip: sounds/win.wav, playOnWake: false}]}
                  - {name: Lose, components: [AudioSource: {clip: sounds/lose.wav, playOnWake: false}]}
                  - {name: Sparkles, components: [ParticleSystem: {emission: {rate: 20}}]}
              - name: Screens
                rect: stretch
                components: [Canvas, GraphicRaycaster, StateUIController: {gameOverUI: EndPanel}]
                children:
                  - name: EndPanel
                    rect: stretch
                    components:
                      - CanvasGroup
                      - CanvasGroupVisibility: {canvasGroup: EndPanel, animationTime: 0.1}
                      - GameOverUI: {replayButton: Replay, nextButton: Next, title: Title}
                    children:
                      - {name: Title, rect: {anchor: top, size: [400, 100]}, components: [Text: Well done]}
                      - {name: Replay, rect: {position: [-200, 0], size: [200, 150]}, components: [Image, Button]}
                      - {name: Next, rect: {position: [200, 0], size: [200, 150]}, components: [Image, Button]}
        )");
        // Cleared before the load and not after it, because loading the scene already sends the
        // first level_started, which the tests expect to read.
        EventNotes::sent->clear();
        Scenes::Load("game");
        loop = FindOfType<StateGameController>();
        panel = Find("Screens/EndPanel");
        Settle();
    }

    static Ref<SceneObject> Find(std::string_view path) { return Scenes::Active()->Top().Find(path); }

    /// The old level goes at the end of a frame, the new one comes in the next, and the panel fades.
    void Settle() { game.Wait(0.2f); }

    // Taps at the button's own position, so the press goes through pointer input and not straight
    // to a click handler. It then waits out the level change and the fade.
    void Press(std::string_view button) {
        game.Tap(Vector2(panel->Find(button)->GetTransform()->Position()));
        Settle();
    }

    std::string Playing() const { return loop->CurrentSession()->LevelAsset()->Name(); }
    // Full opacity alone counts as shown. The fade takes 0.1 seconds and Settle waits 0.2, so a
    // check made without settling could catch the panel halfway.
    bool PanelShown() const { return panel->GetComponent<CanvasGroup>()->Alpha() == 1; }
    bool Offers(std::string_view button) const { return panel->Find(button)->IsActive(); }
    bool Sparkling() const { return Find("Loop/Sparkles")->GetComponent<ParticleSystem>()->IsPlaying(); }

    // Takes the played list and leaves an empty one behind. The stem turns sounds/win.wav into
    // "win".
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const Sound& sound : std::exchange(game.sound->played, {})) {
            names.push_back(sound.file.stem());
        }
        return names;
    }

    static std::vector<std::string> Sent() { return std::exchange(*EventNotes::sent, {}); }

    // As a member it is built before the constructor's body runs, so EventNotes is registered by
    // the time the YAML there names it.
    PresentationGame game{[](TypeRegistry& types) { types.Add<EventNotes>(); }};
    // Both are looked up after the scene is loaded, as they belong to its objects.
    Ref<StateGameController> loop;
    Ref<SceneObject> panel;
};

// Raised on the static handler, with no reference to the loop: the loop has to be listening for
// the level to end.
void Win() {
    GameEventHandler::Invoke(LevelEventCode::OnWinLevel);
}

void Lose() {
    GameEventHandler::Invoke(LevelEventCode::OnLoseLevel);
}

}  // namespace

TEST_F(TemplateGameLoopTest, PlaysWinNextLossAndReplayWithTheRightPanelSoundsSparklesAndEvents) {
    EXPECT_EQ(loop->CurrentState(), State::Playing) << "the first level starts with the scene";
    EXPECT_EQ(Playing(), "first");
    EXPECT_FALSE(PanelShown());
    EXPECT_THAT(Sent(), ElementsAre("level_started level_index=0"));

    Win();
    Settle();
    EXPECT_EQ(loop->CurrentState(), State::GameEnded);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Offers("Next"));
    EXPECT_FALSE(Offers("Replay"));
    // Two end sound players hear the win, but the one without sounds adds nothing and must not
    // fail.
    EXPECT_THAT(Sounds(), ElementsAre("win"));
    EXPECT_TRUE(Sparkling());
    EXPECT_THAT(Sent(), ElementsAre("level_achieved level_index=0"));

    Press("Next");
    EXPECT_EQ(Playing(), "second");
    EXPECT_FALSE(PanelShown());
    EXPECT_THAT(Sent(), ElementsAre("level_started level_index=1"));
    // The sparkles of the win could still be running. Stopping them by hand makes the check after
    // the loss show that losing does not start them.
    Find("Loop/Sparkles")->GetComponent<ParticleSystem>()->Stop();
    Find("Loop/Sparkles")->GetComponent<ParticleSystem>()->Clear();

    Lose();
    Settle();
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Offers("Replay"));
    EXPECT_FALSE(Offers("Next"));
    EXPECT_THAT(Sounds(), ElementsAre("lose"));
    EXPECT_FALSE(Sparkling());
    EXPECT_THAT(Sent(), ElementsAre("level_failed level_index=1"));

    // Taken before the tap, since afterwards the session hands out the new controller. The
    // reference turns false once the old level is destroyed.
    const Ref<LevelController> lost = loop->CurrentSession()->LevelController();
    Press("Replay");
    EXPECT_EQ(Playing(), "second");
    EXPECT_FALSE(lost) << "a fresh copy of the same level";
    EXPECT_FALSE(PanelShown());
    // Index 1 again: a replay reports a new start without moving on in the list.
    EXPECT_THAT(Sent(), ElementsAre("level_started level_index=1"));
    EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(TemplateGameLoopTest, APauseHidesThePanelAndReportsNothing) {
    loop->Pause();
    Settle();
    EXPECT_EQ(loop->CurrentState(), State::Pause);
    EXPECT_FALSE(PanelShown());
    // The one event is from the scene load, so the pause itself has sent nothing.
    EXPECT_THAT(Sent(), ElementsAre("level_started level_index=0"));

    // Every return to play counts as a start.
    loop->Resume();
    Settle();
    // The check above emptied the list, so this is a second event and not the first one seen
    // again.
    EXPECT_THAT(Sent(), ElementsAre("level_started level_index=0"));
    EXPECT_FALSE(PanelShown());
}
