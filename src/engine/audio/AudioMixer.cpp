/*
 * Stores named decibel levels and turns them into linear gains for the groups. Names come from
 * content: SetFloat changes existing ones but adds none.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/content/Type.h"

namespace Engine {

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("parameters", &AudioMixer::parameters);
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    const auto found = parameters.find(parameter);
    if (found == parameters.end()) {
        return false;
    }
    found->second = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = parameters.find(parameter);
    return found != parameters.end() ? std::optional(found->second) : std::nullopt;
}

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
    type.Field("mixer", &AudioMixerGroup::mixer);
    type.Field("volumeParameter", &AudioMixerGroup::volumeParameter);
    type.Check(&AudioMixerGroup::Check);
}

// Without a mixer or a matching parameter the level counts as 0 dB, a gain of 1. At -20 dB the
// gain is 0.1, and from -80 dB down it is exactly 0, not 0.0001.
float AudioMixerGroup::Gain() const {
    const float decibels = mixer ? mixer->GetFloat(volumeParameter).value_or(0) : 0;
    return decibels > AudioMixer::silence ? std::pow(10.0f, decibels / 20) : 0;
}

void AudioMixerGroup::Check() const {
    if (!mixer || !mixer->GetFloat(volumeParameter)) {
        throw InvalidField("volumeParameter", "is not among the parameters of the group's mixer");
    }
}

}  // namespace Engine
