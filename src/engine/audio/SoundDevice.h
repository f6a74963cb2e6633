#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

namespace Engine {

/// Names one playing of a clip. No id is used twice in a run.
using VoiceId = std::uint64_t;

struct Sound {
    std::filesystem::path file;  ///< WAV or Ogg Vorbis.
    float gain = 1;              ///< Linear, from 0 to 1.
    bool isLooping = false;
};

/// What makes sounds heard. A voice that has ended by itself is ignored when it is named again.
class ISoundDevice {
public:
    virtual ~ISoundDevice() = default;

    /// Never called while paused.
    virtual void Play(VoiceId voice, const Sound& sound) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Holds every voice where it is.
    virtual void SetPaused(bool value) = 0;
};

/// A device that is silent, and only notes what it is asked to do.
struct FakeSoundDevice : ISoundDevice {
    void Play(VoiceId voice, const Sound& sound) override;
    void SetGain(VoiceId voice, float gain) override { unstopped.at(voice).gain = gain; }
    void Stop(VoiceId voice) override { unstopped.erase(voice); }
    void SetPaused(bool value) override { isPaused = value; }

    std::vector<Sound> played;           ///< Each as it began.
    std::map<VoiceId, Sound> unstopped;  ///< As they are now, with those that have run out by themselves.
    bool isPaused = false;
};

}  // namespace Engine
