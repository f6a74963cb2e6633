/*
 * Checks what audio sources send to a fake sound device: which voices start, how loud they are and
 * when the device is paused. Two generated WAV files, half a second and one second long, serve as
 * clips. A source starts its clip when it is spawned unless playOnWake is false, so spawning alone
 * already makes a voice. The gain of a voice combines the volume of its source, the level of its
 * mixer group and the distance to the listener.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/content/Instantiate.h"
#include "engine/routines/Time.h"
#include "engine/scene/Transform.h"
#include "support/TestGame.h"
#include "support/WaveFile.h"

using namespace Engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

namespace {

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        game.Write("sounds/half.wav", WaveFile(0.5f));
        game.Write("sounds/one.wav", WaveFile(1));
    }

    // The fields go inside the braces of a flow mapping, so they are written as a comma-separated
    // list.
    Ref<AudioSource> Source(const std::string& fields) {
        return game.Spawn<AudioSource>("components: [{AudioSource: {" + fields + "}}]");
    }

    // Counts voices that nobody stopped, so an empty result means silence on the device and not
    // just a gain of 0.
    std::vector<float> Gains() const {
        std::vector<float> gains;
        gains.reserve(device.unstopped.size());
        for (const auto& [voice, sound] : device.unstopped) {
            gains.push_back(sound.gain);
        }
        return gains;
    }

    TestGame game;
    // Refers to the device that game holds, so game has to be declared first.
    FakeSoundDevice& device = *game.sound;
};

TEST_F(AudioTest, AClipLastsItsLengthInRealTimeAndALoopUntilStopped) {
    const auto once = Source("clip: sounds/half.wav");
    const auto looping = Source("clip: sounds/half.wav, loop: true");
    const auto waiting = Source("clip: sounds/half.wav, playOnWake: false");
    // Clips run in real time: with the game clock stopped, once must still end between 0.45 and
    // 0.55 seconds.
    Time::SetScale(0);

    game.Wait(0.45f);
    EXPECT_TRUE(once->IsPlaying());
    game.Wait(0.1f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_FALSE(waiting->IsPlaying());
    // The source with playOnWake off never reached the device.
    ASSERT_EQ(device.played.size(), 2u);
    EXPECT_TRUE(device.played[1].isLooping);
}

TEST_F(AudioTest, OneShotsOverlapAndOutlastARestartButNotAStop) {
    const auto source = Source("clip: sounds/half.wav, volume: 0.5");
    source->PlayOneShot(Content::Load<AudioClip>("sounds/one.wav"), 0.5f);
    source->PlayOneShot(nullptr);
    source->Play();
    // The one-shot plays at 0.5 * 0.5 = 0.25. Play replaces the clip's first voice by a new one,
    // so its 0.5 comes last, and the null clip adds nothing.
    EXPECT_THAT(Gains(), ElementsAre(0.25f, 0.5f));

    source->Stop();
    EXPECT_THAT(Gains(), ElementsAre());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ADisabledOrDestroyedSourceIsSilent) {
    const auto source = Source("clip: sounds/one.wav, loop: true");
    source->SetEnabled(false);
    // Calls on a disabled source are dropped and not kept for later: enabling it below gives one
    // voice and not three.
    source->Play();
    source->PlayOneShot(source->Clip());
    EXPECT_THAT(Gains(), ElementsAre());

    source->SetEnabled(true);
    EXPECT_THAT(Gains(), ElementsAre(1));
    Destroy(source->GetObject());
    game.Step(2);
    EXPECT_THAT(Gains(), ElementsAre());
}

TEST_F(AudioTest, WhatIsPlayingFollowsTheMixerAndTheDistance) {
    const auto mixer = game.Author<AudioMixer>("desk", "AudioMixer: {parameters: {Main: 0}}");
    Source(
        "clip: sounds/one.wav, rolloff: Linear, minDistance: 2, maxDistance: 6, "
        "mixerGroup: {AudioMixerGroup: {mixer: desk, volumeParameter: Main}}");
    const auto listener = game.Spawn("components: [AudioListener]");
    // A parameter that the mixer does not declare is refused, not added.
    EXPECT_FALSE(mixer->SetFloat("Other", -6));

    // Decibels turn into a factor of 10 to the power dB / 20, so -6.02 gives about 0.5. Distance
    // fades linearly between 2 and 6, so 5 gives (6 - 5) / (6 - 2) = 0.25. At -80 the sound counts
    // as silent, and +20, a factor of ten, is capped at 1.
    const struct {
        float decibels, distance, gain;
    } cases[] = {{0, 2, 1}, {-6.02f, 0, 0.5f}, {-80, 0, 0}, {0, 5, 0.25f}, {0, 9, 0}, {20, 0, 1}};
    for (const auto& [decibels, distance, gain] : cases) {
        mixer->SetFloat("Main", decibels);
        listener->GetTransform()->SetPosition({0, distance, 0});
        game.Step();
        // The tolerance shrinks with the gain, so the cases that expect 0 must be exactly 0.
        EXPECT_THAT(Gains(), ElementsAre(FloatNear(gain, gain / 1000))) << decibels << ", " << distance;
    }
}

TEST_F(AudioTest, TheGlobalPauseHoldsOldAndNewSoundsThroughAnApplicationPause) {
    const auto old = Source("clip: sounds/half.wav");
    game.App().SetPaused(true);
    EXPECT_TRUE(device.isPaused);
    game.App().SetPaused(false);
    EXPECT_FALSE(device.isPaused);

    Audio::SetPaused(true);
    // Started during the pause, so it is held back: the device has still played one sound until
    // the pause is lifted.
    Source("clip: sounds/one.wav");
    game.App().SetPaused(true);
    // Resuming the application must not lift the pause that was set through Audio.
    game.App().SetPaused(false);
    game.Wait(2);
    EXPECT_TRUE(device.isPaused);
    // Two seconds are longer than the clip, so its time must stand still during the pause.
    EXPECT_TRUE(old->IsPlaying());
    EXPECT_EQ(device.played.size(), 1u);

    Audio::SetPaused(false);
    EXPECT_FALSE(device.isPaused);
    EXPECT_EQ(device.played.size(), 2u);

    game.Relaunch();
    EXPECT_FALSE(device.isPaused);
    EXPECT_THAT(Gains(), ElementsAre());
}

TEST_F(AudioTest, AnOggFileIsMeasuredByItsLastPage) {
    using namespace std::string_literals;
    // String literals with the s suffix keep their zero bytes, at which a plain C string would
    // end. The 14 filler bytes complete the page header.
    const auto page = [](const std::string& sampleCount) {
        return "OggS\0\0"s + sampleCount + std::string(14, 1);
    };
    const std::string identification = "\1vorbis\0\0\0\0\2"s + "\x00\x10\0\0"s;

    // The first page counts zero samples, and the long filler keeps the last page far from the
    // start. The length is the count of the last page divided by the rate in the identification
    // header.
    game.Write("sounds/tune.ogg", page(std::string(8, 0)) + identification + std::string(70'000, 'x') +
                                      page("\x00\x28\0\0\0\0\0\0"s));
    EXPECT_EQ(Content::Load<AudioClip>("sounds/tune.ogg")->Length(), 2.5f);
}

TEST_F(AudioTest, ContentWithABrokenSoundOrAnUnknownParameterIsRefused) {
    // 30 bytes end inside the usual 44-byte WAV header, before any samples.
    game.Write("sounds/cut.wav", WaveFile(1).substr(0, 30));
    game.Write("templates/cut.yaml", "components: [{AudioSource: {clip: sounds/cut.wav}}]");
    game.Write("assets/group.yaml", "AudioMixerGroup: {mixer: {AudioMixer: {}}, volumeParameter: Main}");

    // The error comes while the template loads, not later when a source would play the clip.
    EXPECT_THAT([] { Content::Load<SceneObject>("cut"); },
                testing::ThrowsMessage<DataError>(HasSubstr("no WAV")));
    EXPECT_THAT([] { Content::Load<Asset>("group"); },
                testing::ThrowsMessage<DataError>(HasSubstr("volumeParameter")));
}

}  // namespace
