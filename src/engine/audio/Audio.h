#pragma once

#include <memory>

#include "engine/object/Ref.h"

namespace Engine {

class AudioClip;
class AudioSource;
class ISoundDevice;

/// Everything that is sounding. It keeps time itself, so the game plays the same with any device or none.
namespace Audio {

/// The global pause: every sound holds where it is, and new ones wait for it to end.
bool IsPaused();
void SetPaused(bool value);

// For AudioSource.
struct Playback {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float volumeScale = 1;
    bool isLooping = false;
    bool isOneShot = false;
};

enum class Which { ClipOnly, All };

void StartVoice(const Playback& playback);
void StopVoices(Ref<AudioSource> source, Which which);
bool HasVoice(Ref<AudioSource> source);

// For the application.
/// A FakeSoundDevice serves until another is installed.
void Use(std::shared_ptr<ISoundDevice> device);
/// Holds the sounds as the global pause does, whatever the game has made of that.
void SetSuspended(bool value);
/// Moves the sounds on by the frame's real time, and passes on the changes of volume.
void Update();

}  // namespace Audio
}  // namespace Engine
