/*
 * Plays voices through SDL's disk audio driver, which writes the mix to a file, and reads the
 * levels back from there. The device mixes on its own time, so the checks poll the file until its
 * newest sample or its peak fits. The second test names a driver that SDL does not have and
 * expects the calls to do nothing but leave a log line.
 */
#include "host/sound/SdlSoundDevice.h"

#include <cstring>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "support/Eventually.h"
#include "support/LogWatch.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "support/WaveFile.h"

using namespace Engine;

TEST(SdlSoundDevice, MixesPausesAndStopsVoicesAndNeverClips) {
    const TempFolder folder;
    const std::filesystem::path output = folder.Path() / "output";
    // SDL reads these variables when it opens audio, so they must be set before the device is
    // made.
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable file("SDL_DISKAUDIOFILE", output);
    const auto samples = [&] {
        const std::string bytes = Files::Read(output).value_or("");
        // The extra leading zero keeps back() and max() valid while the file is missing or empty.
        // The division drops a float that is only half written.
        std::vector<float> all(1 + bytes.size() / sizeof(float));
        std::memcpy(all.data() + 1, bytes.data(), (all.size() - 1) * sizeof(float));
        return all;
    };
    const auto settlesAt = [&](float level) {
        return Eventually([&] { return std::abs(samples().back() - level) < 0.01f; });
    };

    folder.Write("hum.wav", WaveFile(0.01f, 0.5f));
    folder.Write("long.wav", WaveFile(1, 0.5f));
    folder.Write("broken.wav", "RIFF");
    SdlSoundDevice device;

    // A wave at 0.5 played with gain 0.5 settles at 0.25; raising the gain to 1 later gives 0.5.
    device.Play(1, {folder.Path() / "hum.wav", 0.5f, true});
    EXPECT_TRUE(settlesAt(0.25f));
    device.SetPaused(true);
    EXPECT_TRUE(settlesAt(0));
    device.SetPaused(false);
    device.SetGain(1, 1);
    EXPECT_TRUE(settlesAt(0.5f));

    // More than there are channels: the loop must not be the one to give way.
    for (VoiceId voice = 2; voice < 50; ++voice) {
        device.Play(voice, {folder.Path() / "long.wav"});
    }
    EXPECT_TRUE(Eventually([&] { return std::ranges::max(samples()) > 0.9f; }));
    for (VoiceId voice = 2; voice < 50; ++voice) {
        device.Stop(voice);
    }
    EXPECT_TRUE(settlesAt(0.5f));
    // The peak covers the whole recording, including the 48 voices at once.
    EXPECT_LT(std::ranges::max(samples()), 0.99f);

    device.Play(50, {folder.Path() / "broken.wav"});
    EXPECT_TRUE(LogWatch::TakeError("broken.wav"));
}

TEST(SdlSoundDevice, IsSilentWithoutALoudspeaker) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "none");
    SdlSoundDevice device;
    device.Play(1, {"tap.wav"});
    device.SetGain(1, 0.5f);
    device.SetPaused(true);
    device.Stop(1);
    EXPECT_TRUE(LogWatch::Take(LogKind::Log, "without sound"));
}
