#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/object/Asset.h"

namespace Engine {

/// The volumes, in decibels, that the game can set by name. Its groups follow them.
class AudioMixer : public Asset {
public:
    /// At this level and below, a group is silent.
    static constexpr float silence = -80;

    static void Describe(Type<AudioMixer>& type);

    /// False, changing nothing, when the mixer exposes no such parameter.
    bool SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;

private:
    std::map<std::string, float> parameters;
};

/// A route through a mixer: whatever a source sends here is scaled by one of the mixer's parameters.
class AudioMixerGroup : public Asset {
public:
    static void Describe(Type<AudioMixerGroup>& type);

    /// Linear.
    float Gain() const;

private:
    void Check() const;

    Ref<AudioMixer> mixer;
    std::string volumeParameter;
};

}  // namespace Engine
