/*
 * Keeps the list of playing and waiting voices, and tells the sound device when to begin, change
 * or stop them. A voice enters through StartVoice, goes to the device once nothing holds the
 * sounds, and leaves when it is stopped or when Update has used up its time. The game's pause and
 * the application's suspension are separate flags, so ending one does not undo the other.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Numbers.h"
#include "engine/base/Static.h"
#include "engine/routines/Time.h"

namespace Engine::Audio {
namespace {

struct Voice {
    Playback playback;
    VoiceId id;
    float secondsLeft;
    float gain = 0;
    bool hasBegun = false;
    long beginFrame = 0;
};

struct State {
    std::shared_ptr<ISoundDevice> device = std::make_shared<FakeSoundDevice>();
    std::vector<Voice> voices;
    VoiceId lastId = 0;
    bool isPaused = false;
    bool isSuspended = false;
};

Static<State> state;

bool IsHeld() {
    return state->isPaused || state->isSuspended;
}

float GainOf(const Voice& voice) {
    return Clamp01(voice.playback.source->Gain() * voice.playback.volumeScale);
}

// Hands over each voice once: the exchange marks it as begun, so later calls pass it by.
void BeginWaitingVoices() {
    if (IsHeld()) {
        return;
    }

    for (Voice& voice : state->voices) {
        if (!std::exchange(voice.hasBegun, true)) {
            voice.gain = GainOf(voice);
            voice.beginFrame = Time::FrameCount();
            state->device->Play(voice.id,
                                {voice.playback.clip->File(), voice.gain, voice.playback.isLooping});
        }
    }
}

void ApplyHold() {
    // The device must leave its pause before waiting voices reach it, because Play may not be
    // called while it is paused.
    state->device->SetPaused(IsHeld());
    BeginWaitingVoices();
}

}  // namespace

bool IsPaused() {
    return state->isPaused;
}

void SetPaused(bool value) {
    state->isPaused = value;
    ApplyHold();
}

void StartVoice(const Playback& playback) {
    state->voices.push_back({playback, ++state->lastId, playback.clip->Length()});
    BeginWaitingVoices();
}

void StopVoices(Ref<AudioSource> source, Which which) {
    const auto isMeant = [=](const Voice& voice) {
        return voice.playback.source == source && (which == Which::All || !voice.playback.isOneShot);
    };

    for (const Voice& voice : state->voices) {
        // A voice still waiting was never given to the device, so it is only dropped from the
        // list.
        if (isMeant(voice) && voice.hasBegun) {
            state->device->Stop(voice.id);
        }
    }
    std::erase_if(state->voices, isMeant);
}

bool HasVoice(Ref<AudioSource> source) {
    return std::ranges::any_of(state->voices,
                               [=](const Voice& voice) { return voice.playback.source == source; });
}

void Use(std::shared_ptr<ISoundDevice> device) {
    state->device = std::move(device);
    ApplyHold();
}

void SetSuspended(bool value) {
    state->isSuspended = value;
    ApplyHold();
}

void Update() {
    if (IsHeld()) {
        return;
    }

    for (Voice& voice : state->voices) {
        // The frame's time had passed before the frame's own sounds began.
        if (!voice.playback.isLooping && voice.beginFrame != Time::FrameCount()) {
            voice.secondsLeft -= Time::UnscaledDelta();
        }
        // The exchange stores the new gain as it compares, so the device hears of changes only.
        if (const float gain = GainOf(voice); gain != std::exchange(voice.gain, gain)) {
            state->device->SetGain(voice.id, gain);
        }
    }

    // Not stopped: the device runs a little behind, and ends them itself.
    std::erase_if(state->voices, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

}  // namespace Engine::Audio
