/*
 * Drives the sound manager through its keys, switches, loops and fades, and checks what reaches
 * the game's recording sound device. A key is looked up in the libraries, the clip found is
 * started with a gain, and the device adds it to a list of started sounds. Played() empties that
 * list while LastGain() just looks at its end, so a test that needs both has to ask for the gain
 * first.
 */
#include "shell/audio/SoundManager.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "shell/ShellGame.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace VantorGames::Template;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keys that the game's own libraries don't hold, so they have a clip only while a scene lends one.
enum class Harbour { Horn, Gull };

class SoundManagerTest : public testing::Test {
protected:
    static Ref<SoundManager> Sounds() { return SoundManager::Instance(); }

    // Writes through the same settings asset that the game uses, so the value also outlasts a
    // relaunch.
    static void Switch(const std::string& name, bool value) {
        Content::Load<PPrefBoolVariable>("settings/" + name)->SetValue(value);
    }

    /// The clips started since it was last asked.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const Sound& sound : std::exchange(game.sound->played, {})) {
            names.push_back(sound.file.stem());
        }
        return names;
    }

    // Needs at least one sound since the list was last emptied.
    float LastGain() const { return game.sound->played.at(game.sound->played.size() - 1).gain; }

    ShellGame game;
};

}  // namespace

TEST_F(SoundManagerTest, EverySoundKeyHasAClipOfItsOwn) {
    for (const SFX key : MembersOf<SFX>()) {
        Sounds()->PlaySFX(key);
    }
    for (const GeneralSFX key : MembersOf<GeneralSFX>()) {
        Sounds()->PlaySFX(key);
    }
    for (const BGM key : MembersOf<BGM>()) {
        Sounds()->PlayBGM(key);
    }

    const std::vector<std::string> played = Played();
    // The sizes agree only if no key lacks a clip and no two keys share one.
    EXPECT_EQ(std::set(played.begin(), played.end()).size(),
              MembersOf<SFX>().size() + MembersOf<GeneralSFX>().size() + MembersOf<BGM>().size());
}

TEST_F(SoundManagerTest, AKeyWithoutAClipWarnsAndChangesNothing) {
    game.Spawn("components: [BGMPlay]");
    game.Step();
    EXPECT_TRUE(game.sound->played.at(0).isLooping);

    Sounds()->PlaySFX(Harbour::Horn);
    // A music key without a clip leaves the running track and the current key as they were.
    Sounds()->PlayBGM(Harbour::Gull);

    EXPECT_TRUE(LogWatch::Take(LogKind::Warning, "Harbour.Horn not found"));
    // The music warning names the bare member, without the enum in front as the effect warning has
    // it.
    EXPECT_FALSE(LogWatch::Take(LogKind::Warning, "Harbour.Gull"));
    EXPECT_TRUE(LogWatch::Take(LogKind::Warning, "Gull not found"));
    EXPECT_THAT(Played(), ElementsAre("music"));
    EXPECT_EQ(Sounds()->CurrentPlayingBGM().first, EnumValue(BGM::LineMatch));
}

TEST_F(SoundManagerTest, ASceneLendsItsLibrariesBehindTheGeneralOneAndSilencesAllWhenItGoes) {
    const auto scene = game.Spawn(R"(
        components:
          - SceneSoundLibrary:
              sceneSFXLibrarySO:
                - SoundLibrarySO: {library: {Harbour.Horn: sounds/win.wav, SFX.Tap: sounds/win.wav}}
                - SoundLibrarySO: {library: {Harbour.Horn: sounds/lose.wav, Harbour.Gull: sounds/match.wav}}
    )");
    game.Step();

    Sounds()->PlaySFX(SFX::Tap);
    Sounds()->PlaySFX(Harbour::Horn);
    Sounds()->PlaySFX(Harbour::Gull);
    Sounds()->PlayBGM(BGM::LineMatch);
    // Tap comes from the general library although the scene has one too. Horn comes from the first
    // scene library that holds it, and Gull is found in the second.
    EXPECT_THAT(Played(), ElementsAre("tap", "win", "match", "music"));

    DestroyNow(scene);
    // The libraries went with the scene, so this key has no clip again and starts nothing.
    Sounds()->PlaySFX(Harbour::Horn);
    EXPECT_THAT(game.sound->unstopped, IsEmpty());
}

TEST_F(SoundManagerTest, TheAllSoundSwitchStopsEverythingAndRestartsNothing) {
    Sounds()->PlayBGM(BGM::LineMatch);
    Switch("sound", false);
    EXPECT_THAT(game.sound->unstopped, IsEmpty());
    Switch("sound", true);
    EXPECT_THAT(game.sound->unstopped, IsEmpty());

    Switch("sound", false);
    // The switch is still off after the relaunch, so the tap is not even started and is absent
    // from the list below.
    game.Relaunch();
    Sounds()->PlaySFX(SFX::Tap);
    Switch("sound", true);
    Sounds()->PlaySFX(SFX::Win);
    EXPECT_THAT(Played(), ElementsAre("music", "win"));
}

TEST_F(SoundManagerTest, TheEffectsAndMusicSwitchesSilenceOnlyTheirOwnAndSurviveARelaunch) {
    for (const bool hasEffects : {false, true}) {
        Switch("effects", hasEffects);
        Switch("music", !hasEffects);
        game.Relaunch();

        Sounds()->PlaySFX(SFX::Tap);
        // A silenced effect is still started, with a gain of 0. That differs from the all-sound
        // switch, under which nothing starts.
        EXPECT_EQ(LastGain() > 0, hasEffects);
        Sounds()->PlayBGM(BGM::LineMatch);
        EXPECT_EQ(LastGain() > 0, !hasEffects);
    }
}

TEST_F(SoundManagerTest, AnOwnerHasOneLoopThatCanBeRetunedFadedAndStopped) {
    const auto drone = SceneObject::Create("Drone");
    Sounds()->PlayLoopSFX(SFX::DroneFly, 1, true, false, drone);
    // The same key for the same owner changes the volume of the running loop and doesn't start the
    // clip a second time.
    Sounds()->PlayLoopSFX(SFX::DroneFly, 0.5f, true, false, drone);
    const auto source = drone->Find("Drone_AudioSource")->GetComponent<AudioSource>();
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(source->MixerGroup(), Sounds()->GetSFXMixerGroup());

    // Another key swaps the clip on the same source, so the owner still has a single child.
    Sounds()->PlayLoopSFX(SFX::Tap, 0.8f, true, true, drone);
    EXPECT_THAT(Played(), ElementsAre("drone-fly", "tap"));
    EXPECT_EQ(drone->ChildCount(), 1);

    Sounds()->PauseLoopSFX(drone);
    game.Wait(0.1f);
    // About halfway through the fade from 0.8. The wide tolerance allows for the length of a
    // frame.
    EXPECT_NEAR(source->Volume(), 0.4f, 0.07f);
    game.Wait(2);
    EXPECT_EQ(source->Volume(), 0);
    // Pausing leaves the source running at volume 0, whereas stopping removes it, as the empty
    // reference further down shows.
    EXPECT_TRUE(source->IsPlaying());

    // The fade of the loop that is stopped must leave its successor alone.
    Sounds()->PauseLoopSFX(drone);
    Sounds()->StopLoopSFX(drone);
    Sounds()->PlayLoopSFX(SFX::Tap, 1, true, false, drone);
    game.Wait(1);
    EXPECT_FALSE(source);
    EXPECT_EQ(drone->GetComponentInChildren<AudioSource>()->Volume(), 1);
}

TEST_F(SoundManagerTest, AFadeReachesOnlyTheSourceThatItNames) {
    Sounds()->DOFadeAudioVolume(AudioType::SFX, 0.25f, 1);
    game.Wait(1.1f);

    Sounds()->PlaySFX(SFX::Tap, 0.5f);
    // The faded level multiplies the volume of the call: 0.5 × 0.25 = 0.125.
    EXPECT_FLOAT_EQ(LastGain(), 0.125f);
    Sounds()->PlayBGM(BGM::LineMatch);
    EXPECT_GT(LastGain(), 0.25f);
}

TEST_F(SoundManagerTest, AReferentialSourcePlaysItsRunOfClipsHalfASecondApart) {
    game.Spawn(R"(
        components:
          - AudioSource
          - ReferentialAudioSource:
              clip: {ReferentialSoundClip: {clip: sounds/tap.wav, clips: [sounds/win.wav, sounds/lose.wav]}}
    )");
    game.Wait(0.45f);
    // The run comes from the list of clips, and the single clip beside it is not played.
    EXPECT_THAT(Played(), ElementsAre("win"));
    game.Wait(2);
    // Two more seconds bring just the second clip, so the run ends there and does not start over.
    EXPECT_THAT(Played(), ElementsAre("lose"));
}

TEST_F(SoundManagerTest, AButtonPlaysItsClickSoundAtItsOwnVolume) {
    const auto buttons = game.Spawn(R"(
        rect: stretch
        components: [Canvas, GraphicRaycaster]
        children:
          - {name: Tap, components: [Image, Button, ButtonClickSound]}
          - name: Play
            components: [Image, Button, ButtonClickSound: {soundEnum: GeneralSFX.UITapPLAYButton, volumn: 0.5}]
    )");
    game.Step();

    // Raises the click directly, so no pointer or hit test is involved.
    buttons->Find("Tap")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(LastGain(), 1);
    buttons->Find("Play")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(LastGain(), 0.5f);
    EXPECT_THAT(Played(), ElementsAre("ui-tap-button", "ui-tap-play-button"));
}
