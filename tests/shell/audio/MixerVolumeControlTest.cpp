/*
 * Checks that switching a sound group off drives its mixer levels to -80 dB while its stored
 * volume survives, and that an empty store means full volume at 0 dB.
 */
#include "shell/audio/MixerVolumeControl.h"

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "shell/ShellGame.h"

using namespace Engine;
using VantorGames::MixerVolumeControl;

TEST(MixerVolumeControl, AGroupThatIsOffIsSilentAndKeepsItsVolumeForLater) {
    ShellGame game;
    const auto control = Content::Load<MixerVolumeControl>("audio/volume-control");
    const auto level = [control](const char* parameter) {
        return control->Mixer()->GetFloat(parameter).value();
    };

    control->SetFXVol(0.5f);
    control->SetFXEnabled(false);
    // Comes while the group is off, so it is ignored. Otherwise the level after switching on would
    // be 20·log10(0.1) = -20 dB instead of 20·log10(0.5) = -6.02 dB.
    control->SetFXVol(0.1f);
    // The fallback of 1 shows that the 0 was really stored.
    EXPECT_EQ(Preferences::GetInt("AudioPreference__FX_ON", 1), 0);
    EXPECT_FLOAT_EQ(level("FX_Volume"), -80);
    // The effects switch governs this second parameter too.
    EXPECT_FLOAT_EQ(level("IMP_Volume"), -80);
    EXPECT_EQ(level("BGM_Volume"), 0);

    control->SetFXEnabled(true);
    EXPECT_NEAR(level("FX_Volume"), -6.02, 0.01);
}

TEST(MixerVolumeControl, AnEmptyStoreIsFullVolumeAndAMutedGroupTakesNoNewVolume) {
    ShellGame game;
    const auto control = Content::Load<MixerVolumeControl>("audio/volume-control");
    for (const char* parameter : {"BGM_Volume", "FX_Volume", "IMP_Volume"}) {
        EXPECT_EQ(control->Mixer()->GetFloat(parameter).value(), 0) << parameter;
    }

    control->SetBGMEnabled(false);
    control->SetBGMVol(0.5f);
    EXPECT_FALSE(Preferences::HasKey("AudioPreference__BGM_VOL"));
    EXPECT_FLOAT_EQ(control->Mixer()->GetFloat("BGM_Volume").value(), -80);
}
