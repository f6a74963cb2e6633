/*
 * Notes each sound twice: `played` keeps it, while Stop removes it from `unstopped`.
 */
#include "engine/audio/SoundDevice.h"

namespace Engine {

void FakeSoundDevice::Play(VoiceId voice, const Sound& sound) {
    played.push_back(sound);
    unstopped[voice] = sound;
}

}  // namespace Engine
