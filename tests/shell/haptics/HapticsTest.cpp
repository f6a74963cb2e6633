/*
 * Plays haptics through HapticManager and through a HapticResponse driven by a Drill, then looks
 * at the patterns that game.haptics recorded. Time moves only as the tests step the game, which
 * makes the spacing of pulses exact. The on/off switch is a stored setting, so tests change it by
 * loading the same variable.
 */
#include <gtest/gtest.h>

#include "engine/routines/Time.h"
#include "shell/ShellGame.h"
#include "shell/haptics/HapticResponse.h"
#include "shell/haptics/IHapticNotifier.h"

using namespace Engine;

namespace {

// Adds nothing of its own: the tests raise the inherited begin and stop events by hand to drive
// the response.
class Drill : public Component, public IHapticNotifier {};

class HapticsTest : public testing::Test {
protected:
    Ref<Drill> SpawnDrill(std::string_view fields) {
        // Doubled braces come out of fmt::format as single ones; only the lone pair is replaced by
        // the extra fields.
        return game.Spawn<Drill>(fmt::format(
            "components: [Drill, {{HapticResponse: {{hapticNotifierMono: '.:Drill', {}}}}}]", fields));
    }

    ShellGame game{[](TypeRegistry& types) { types.Add<Drill>(); }};
    // Bound to a member of game, so it must be declared after it.
    std::vector<HapticPattern>& played = game.haptics->played;
};

}  // namespace

TEST_F(HapticsTest, EachTypePlaysThePresetOfItsNameAndAnyOtherNumberNothing) {
    // Runs past both ends of the presets, so -1 and the numbers from None upwards are tried as
    // well.
    for (int number = -1; number <= 10; ++number) {
        const auto type = static_cast<HapticTypes>(number);
        played.clear();
        HapticManager::Instance()->PlayFlashHaptic(type);

        const bool isPreset = number >= 0 && type < HapticTypes::None;
        EXPECT_EQ(played.empty() ? "" : played[0].name, isPreset ? NameOf(type) : "") << number;
    }
}

TEST_F(HapticsTest, TheSwitchHoldsAtOnceAndAfterARelaunch) {
    Content::Load<PPrefBoolVariable>("settings/haptics")->SetValue(false);
    HapticManager::Instance()->PlayTransientHaptic(1, 1);
    game.Relaunch();
    HapticManager::Instance()->PlayTransientHaptic(1, 1);
    EXPECT_TRUE(played.empty());

    Content::Load<PPrefBoolVariable>("settings/haptics")->SetValue(true);
    HapticManager::Instance()->PlayTransientHaptic(1, 1);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(HapticsTest, SinglePulsesKeepTheirDistance) {
    const auto drill = SpawnDrill("isContinuousHaptic: false, hapticUpdateMode: Discrete");
    // Running totals for begins at 0, 0.0625, 0.125, 0.1875 and 0.25 seconds. Only the last is far
    // enough from the first pulse to play.
    for (const size_t expected : {1, 1, 1, 1, 2}) {
        drill->onBeginHaptic.Invoke();
        EXPECT_EQ(played.size(), expected) << Time::Now();
        game.Step(1, 0.0625f);
    }
}

TEST_F(HapticsTest, AContinuousResponseFollowsItsCurvesFromBeginToStop) {
    const auto drill = SpawnDrill("isUpdateIntensityAndSharpness: true, intensityCurve: linear");
    drill->onBeginHaptic.Invoke();
    // Four steps make 0.25 seconds, where the linear curve gives 0.25. The fifth, at 0.3125,
    // brings the second pattern; after the stop a whole second adds none.
    game.Step(4, 0.0625f);
    EXPECT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(game.haptics->level, 0.25f);

    game.Step(1, 0.0625f);
    EXPECT_EQ(played.size(), 2u);

    drill->onStopHaptic.Invoke();
    game.Wait(1);
    EXPECT_TRUE(game.haptics->isStopped);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(HapticsTest, HapticsReleasedWhileAnAdShowsComeBackAsThePlayerLeftThem) {
    for (const bool isOn : {true, false}) {
        Content::Load<PPrefBoolVariable>("settings/haptics")->SetValue(isOn);
        Haptics::Release();
        HapticManager::Instance()->PlayFlashHaptic(HapticTypes::Success);
        EXPECT_TRUE(played.empty());

        Haptics::Initialize();
        HapticManager::Instance()->PlayFlashHaptic(HapticTypes::Success);
        EXPECT_EQ(played.size(), isOn ? 1u : 0u) << isOn;
        // Emptied for the next round, which expects silence while haptics are released.
        played.clear();
    }
}
