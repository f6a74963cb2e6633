/*
 * Puts the whole screen through wins, losses, restarts and settings, and checks the panels, the
 * dimmer, the buttons, the coins and the loaded level. Calls on UIManager::Instance() bring up a
 * state directly, whereas Tap goes through the pointer and so can be stopped by whatever lies on
 * top. Tests that need a level begin with StartPlaying; the last two spawn the screen without a
 * loop. Waits of 0.55 s and more let the half-second animations finish before exact values are
 * compared.
 */
#include "puzzle/ui/UIManager.h"

#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "core/helpers/PlayerInputHelper.h"
#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/ui/ScreenFixture.h"
#include "puzzle/ui/SettingPanelUI.h"
#include "shell/economy/CurrencyManager.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace Carrowind;
using Quenloft::Events::GameEventHandler;
using Quenloft::Helpers::PlayerInputHelper::IsPressedGUIElement;
using testing::ElementsAre;

namespace {

class UIManagerTest : public ScreenFixture {
protected:
    // Panels show and hide by scale, 0 being hidden and 1 full size, so this tells whether one is
    // up.
    float Scale(std::string_view path) const { return Find(path)->GetTransform()->LocalScale().x; }
    Ref<Image> Coverage() const { return Find("Coverage")->GetComponent<Image>(); }
    Ref<Button> ButtonAt(std::string_view path) const { return Find(path)->GetComponent<Button>(); }

    /// Whether a press there is taken by the screen, so that nothing below it starts a drag.
    bool PressIsOnScreen(Vector2 point) {
        game.Press(point);
        // Asked while the pointer is still down; the release comes after, so the next call starts
        // with a fresh press.
        const bool taken = IsPressedGUIElement();
        game.Release();
        return taken;
    }

    /// Plays the first level, as the restart on screen starts it.
    void StartPlaying() {
        // The screen comes first, as it brings the UIManager that the next line asks for. The wait
        // lets the level load and the restart button recover, and the closing Flashes() empties
        // the record so that a test sees only its own haptics.
        SpawnScreen();
        UIManager::Instance()->HandleOnClickRestartButton();
        game.Wait(0.6f);
        RaiseStartLevel(3);
        Flashes();
    }
};

}  // namespace

TEST_F(UIManagerTest, LosingTwiceInARowTheLosePanelsRestartReplaysTheLevelBothTimes) {
    StartPlaying();

    // The second round catches whatever the first leaves behind, such as a button still locked or
    // a panel not fully reset.
    for (int loss = 0; loss < 2; ++loss) {
        // The reference turns false once that level is destroyed. The replayed level is called "a"
        // too, so the name alone could not show that it was replaced.
        const Ref<SceneObject> lost = Level();
        UIManager::Instance()->HandleOnShowLosePanel();
        EXPECT_TRUE(Coverage()->IsRaycastTarget());
        game.Wait(0.55f);
        EXPECT_FLOAT_EQ(Coverage()->GetColor().a, 0.8f) << loss;
        EXPECT_FLOAT_EQ(Scale("EndGame/LosePanel"), 1) << loss;

        Tap("EndGame/LosePanel/LoseRestart");
        // Locked from the tap until the panel has closed, so one loss cannot ask for two restarts.
        EXPECT_FALSE(ButtonAt("EndGame/LosePanel/LoseRestart")->IsInteractable()) << loss;
        EXPECT_FALSE(Coverage()->IsRaycastTarget()) << loss;
        game.Wait(0.55f);
        EXPECT_FLOAT_EQ(Scale("EndGame/LosePanel"), 0) << loss;
        EXPECT_FLOAT_EQ(Coverage()->GetColor().a, 0) << loss;
        EXPECT_TRUE(ButtonAt("EndGame/LosePanel/LoseRestart")->IsInteractable()) << loss;
        EXPECT_FALSE(lost) << loss;
        ASSERT_TRUE(Level()) << loss;
        EXPECT_EQ(Level()->Name(), "a") << loss;
        RaiseStartLevel(3);
    }
}

TEST_F(UIManagerTest, TheWinPanelGrantsTheCoinsUnderATurningGlowAndNextMovesOn) {
    StartPlaying();
    const auto coins = CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    const float before = coins->GetValue();
    // Empties the record of clips, so that those counted below belong to the win panel.
    Sounds();

    UIManager::Instance()->HandleOnShowWinPanel();
    // The coins are credited within the call, before the effects that accompany them have played.
    EXPECT_FLOAT_EQ(coins->GetValue(), before + 20);
    game.Wait(0.2f);
    EXPECT_THAT(Flashes(), ElementsAre("MediumImpact", "MediumImpact", "MediumImpact"));
    std::vector<std::string> played = Sounds();
    // Other clips may sound along with the panel; only the coin's are counted, one for each of the
    // three flashes.
    std::erase_if(played, [](const std::string& name) { return name != "collect-coin"; });
    EXPECT_EQ(played.size(), 3u);

    game.Wait(2.3f);
    // 0.2 + 2.3 = 2.5 s after the panel was called up, the glow stands half a turn round, as 72
    // degrees a second would bring it. The tolerance of 2 degrees leaves room for a frame's
    // difference.
    EXPECT_NEAR(ToEuler(Find("EndGame/WinPanel/Glow")->GetTransform()->LocalRotation()).z, 180, 2);
    EXPECT_FLOAT_EQ(Scale("EndGame/WinPanel"), 1);

    Tap("EndGame/WinPanel/Next");
    EXPECT_FALSE(ButtonAt("EndGame/WinPanel/Next")->IsInteractable());
    // Read straight after the tap: the glow must stop there and then, not once the panel has
    // shrunk away.
    const Quaternion stopped = Find("EndGame/WinPanel/Glow")->GetTransform()->LocalRotation();
    game.Wait(0.6f);
    EXPECT_EQ(Find("EndGame/WinPanel/Glow")->GetTransform()->LocalRotation(), stopped);
    EXPECT_FLOAT_EQ(Scale("EndGame/WinPanel"), 0);
    EXPECT_TRUE(ButtonAt("EndGame/WinPanel/Next")->IsInteractable());
    EXPECT_FALSE(Coverage()->IsRaycastTarget());
    ASSERT_TRUE(Level());
    EXPECT_EQ(Level()->Name(), "a");
}

TEST_F(UIManagerTest, WhileThePanelOrTheDimmerIsUpNoPressReachesWhatLiesBelow) {
    StartPlaying();
    // `below` lies on the plain button under the screen, `bare` where the screen has nothing of
    // its own. Both are tried before the dimmer is up, so that a press taken later can only be the
    // dimmer's or the panel's doing.
    const Vector2 below = CentreOf("EndGame") + Vector2(0, 250);
    const Vector2 bare = CentreOf("EndGame") - Vector2(0, 300);
    EXPECT_FALSE(PressIsOnScreen(bare));
    game.Tap(below);
    EXPECT_EQ(clicksBelow, 1);

    UIManager::Instance()->HandleOnShowLosePanel();
    game.Wait(0.55f);
    for (const Vector2& point : {CentreOf("EndGame/LosePanel"), below, bare, CentreOf("Restart")}) {
        EXPECT_TRUE(PressIsOnScreen(point)) << point.x << ", " << point.y;
        game.Tap(point);
    }
    EXPECT_EQ(clicksBelow, 1);
    EXPECT_TRUE(Level());

    UIManager::Instance()->TurnOffCoverage();
    // No wait here: presses pass again at once, while the dimmer may still be fading.
    EXPECT_FALSE(PressIsOnScreen(bare));
}

TEST_F(UIManagerTest, TheRestartOnScreenReplaysAtOnceClosesTheSettingsAndRestsForHalfASecond) {
    StartPlaying();
    const Ref<SceneObject> first = Level();
    UIManager::Instance()->HandleOnClickSettingButton();
    game.Wait(0.55f);
    EXPECT_FLOAT_EQ(Scale("SettingsPanel"), 1);
    UIManager::Instance()->TurnOffCoverage();  // as if the panel were elsewhere, to reach the restart
    game.Wait(0.55f);
    Flashes();

    Tap("Restart");
    EXPECT_FALSE(ButtonAt("Restart")->IsInteractable());
    EXPECT_THAT(Flashes(), ElementsAre("LightImpact"));
    // The level is replaced while the button still rests, so the replay does not wait for that
    // half second.
    game.Wait(0.3f);
    EXPECT_FALSE(first);
    const Ref<SceneObject> second = Level();
    Tap("Restart");
    game.Wait(0.1f);
    // The second tap fell within the rest and must not have replaced the level again.
    EXPECT_EQ(Level(), second);

    // Brings the time since the first tap to 0.3 + 0.1 + 0.2 = 0.6 s, past the rest, so the next
    // tap counts.
    game.Wait(0.2f);
    EXPECT_TRUE(ButtonAt("Restart")->IsInteractable());
    EXPECT_FLOAT_EQ(Scale("SettingsPanel"), 0);
    Tap("Restart");
    game.Wait(0.3f);
    EXPECT_FALSE(second);
}

TEST_F(UIManagerTest, ALevelStartedWhileAnEndPanelShowsTakesThePanelAway) {
    StartPlaying();
    const struct {
        void (UIManager::*show)();
        std::string_view panel;
        std::string_view button;
    } cases[] = {{&UIManager::HandleOnShowLosePanel, "EndGame/LosePanel", "EndGame/LosePanel/LoseRestart"},
                 {&UIManager::HandleOnShowWinPanel, "EndGame/WinPanel", "EndGame/WinPanel/Next"}};
    for (const auto& [show, panel, button] : cases) {
        // The level ends while the settings are open; closing them lifts the dimmer from the end panel.
        const Ref<SceneObject> ended = Level();
        UIManager::Instance()->HandleOnClickSettingButton();
        game.Wait(0.55f);
        (*UIManager::Instance().Get().*show)();
        game.Wait(0.55f);
        Tap("SettingsPanel/Close");
        game.Wait(0.55f);
        ASSERT_FALSE(Coverage()->IsRaycastTarget()) << panel;

        // Reachable only because the dimmer is down. The end panel's own button is never tapped,
        // so the start of the level has to put the panel away.
        Tap("Restart");
        game.Wait(0.55f);
        EXPECT_FALSE(ended) << panel;
        EXPECT_TRUE(Level()) << panel;
        EXPECT_FLOAT_EQ(Scale(panel), 0) << panel;
        EXPECT_TRUE(ButtonAt(button)->IsInteractable()) << panel;
        EXPECT_FALSE(Coverage()->IsRaycastTarget()) << panel;
        RaiseStartLevel(3);
    }
    // The win case ran last. The glow must have stopped although the panel was left without
    // pressing Next.
    const Quaternion glow = Find("EndGame/WinPanel/Glow")->GetTransform()->LocalRotation();
    game.Wait(0.5f);
    EXPECT_EQ(Find("EndGame/WinPanel/Glow")->GetTransform()->LocalRotation(), glow);
}

TEST_F(UIManagerTest, WithoutALevelLoopRestartAndNextOnlyLiftTheDimmer) {
    SpawnScreen(false);
    UIManager::Instance()->HandleOnShowWinPanel();
    game.Wait(0.6f);
    Tap("EndGame/WinPanel/Next");
    game.Wait(0.6f);
    EXPECT_FALSE(Coverage()->IsRaycastTarget());
    EXPECT_FLOAT_EQ(Coverage()->GetColor().a, 0);
    EXPECT_FALSE(Level());

    // Raised on the bus instead of tapped; with no loop listening, no level may appear.
    GameEventHandler::Invoke(UIEventCode::OnClickRestartButton);
    game.Wait(0.6f);
    EXPECT_FALSE(Level());
}

TEST_F(UIManagerTest, ASecondScreenGivesWayToTheFirst) {
    const Ref<SceneObject> first = SpawnScreen(false);
    const Ref<SceneObject> second = SpawnScreen(false);
    // The second screen is destroyed as it spawns, so the reference to it is already false.
    EXPECT_FALSE(second);
    EXPECT_EQ(UIManager::Instance()->GetObject(), first);

    // The one that gave way must not have taken the first's listeners with it.
    GameEventHandler::Invoke(UIEventCode::OnClickRestartButton);
    // Find looks under `screen`, so it is pointed back at the survivor. Its locked restart button
    // shows that it heard the event.
    screen = first;
    EXPECT_FALSE(ButtonAt("Restart")->IsInteractable());
}
