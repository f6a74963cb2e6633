/*
 * Plays sounds on a fixed set of SDL_mixer channels and passes the finished mix through a limiter.
 * The device is opened by the first Play, and a failure is remembered, so later calls stay silent
 * without trying again. Voices are found through the `channels` table, which Play writes and Stop
 * clears; a voice whose channel was given to another is simply not found.
 */
#include "host/sound/SdlSoundDevice.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace Engine {
namespace {

constexpr int framesPerBuffer = 1024;
constexpr int everyChannel = -1;
constexpr int forever = -1;

// SDL calls this from its audio thread. The size comes in bytes: 8192 bytes are 2048 samples, or
// 1024 stereo frames.
void Limit(void* limiter, Uint8* stream, int byteCount) {
    static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(stream), byteCount / sizeof(float)});
}

void SetChannelGain(int channel, float gain) {
    Mix_Volume(channel, RoundToInt(gain * MIX_MAX_VOLUME));
}

}  // namespace

SdlSoundDevice::~SdlSoundDevice() {
    if (status == Status::Open) {
        for (const auto& [file, chunk] : chunks) {
            Mix_FreeChunk(chunk);
        }
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (status != Status::Untried) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSoundDevice::Play(VoiceId voice, const Sound& sound) {
    Mix_Chunk* chunk = Open() ? Decoded(sound.file) : nullptr;
    if (!chunk) {
        return;
    }

    const int channel = ChooseChannel();
    channels[channel] = {voice, sound.isLooping};
    Mix_HaltChannel(channel);
    // The gain is set before playing starts, or the sound's first moments could have the channel's
    // previous volume.
    SetChannelGain(channel, sound.gain);
    Mix_PlayChannel(channel, chunk, sound.isLooping ? forever : 0);
}

void SdlSoundDevice::SetGain(VoiceId voice, float gain) {
    if (const auto channel = FindChannel(voice)) {
        SetChannelGain(*channel, gain);
    }
}

void SdlSoundDevice::Stop(VoiceId voice) {
    if (const auto channel = FindChannel(voice)) {
        Mix_HaltChannel(*channel);
        channels[*channel] = {};
    }
}

void SdlSoundDevice::SetPaused(bool value) {
    if (status == Status::Open) {
        value ? Mix_Pause(everyChannel) : Mix_Resume(everyChannel);
    }
}

bool SdlSoundDevice::Open() {
    if (status != Status::Untried) {
        return status == Status::Open;
    }

    // Mixed as floats, a sum can pass full scale unharmed, for the limiter to bring it back.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(sampleRate, AUDIO_F32SYS, 2, framesPerBuffer, nullptr, 0) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        status = Status::Missing;
        return false;
    }

    Mix_AllocateChannels(channelCount);
    Mix_SetPostMix(Limit, &limiter);
    status = Status::Open;
    return true;
}

Mix_Chunk* SdlSoundDevice::Decoded(const std::filesystem::path& file) {
    const auto [entry, isNew] = chunks.try_emplace(file);
    // A failed load stays in the map as null, so the file is neither tried nor logged again.
    if (isNew) {
        entry->second = Mix_LoadWAV(file.c_str());
        if (!entry->second) {
            Log::Error("Cannot decode the sound {}: {}", file.string(), SDL_GetError());
        }
    }
    return entry->second;
}

int SdlSoundDevice::ChooseChannel() const {
    for (int channel = 0; channel < channelCount; ++channel) {
        if (!Mix_Playing(channel)) {
            return channel;
        }
    }

    // With no channel free, looping sounds are spared where possible, since false sorts before
    // true, and then the lowest voice goes: of (true, 3), (false, 9) and (false, 5) the last is
    // replaced.
    const auto worth = [](const Channel& channel) { return std::pair(channel.isLooping, channel.voice); };
    return static_cast<int>(std::ranges::min_element(channels, {}, worth) - channels.begin());
}

std::optional<int> SdlSoundDevice::FindChannel(VoiceId voice) const {
    // A sound that has run out keeps its entry until its channel is reused or its voice is
    // stopped.
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return found != channels.end() ? std::optional<int>(found - channels.begin()) : std::nullopt;
}

}  // namespace Engine
