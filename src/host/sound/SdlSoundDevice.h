#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/audio/SoundDevice.h"
#include "host/sound/Limiter.h"

struct Mix_Chunk;

namespace Engine {

/// The machine's loudspeakers, opened for the first sound. Where there are none, it stays silent.
class SdlSoundDevice : public ISoundDevice {
public:
    SdlSoundDevice() = default;
    ~SdlSoundDevice() override;
    SdlSoundDevice(const SdlSoundDevice&) = delete;
    SdlSoundDevice& operator=(const SdlSoundDevice&) = delete;

    void Play(VoiceId voice, const Sound& sound) override;
    void SetGain(VoiceId voice, float gain) override;
    void Stop(VoiceId voice) override;
    void SetPaused(bool value) override;

private:
    static constexpr int sampleRate = 44'100;
    static constexpr int channelCount = 32;

    enum class Status { Untried, Open, Missing };

    /// What a channel was last given to play.
    struct Channel {
        VoiceId voice = 0;
        bool isLooping = false;
    };

    bool Open();
    /// Null, after one entry in the log, for a file that cannot be decoded.
    Mix_Chunk* Decoded(const std::filesystem::path& file);
    /// A free one, else the one whose sound is oldest and no loop.
    int ChooseChannel() const;
    std::optional<int> FindChannel(VoiceId voice) const;

    Status status = Status::Untried;
    std::array<Channel, channelCount> channels;
    std::map<std::filesystem::path, Mix_Chunk*> chunks;
    Limiter limiter{sampleRate};  ///< The sound thread's own.
};

}  // namespace Engine
