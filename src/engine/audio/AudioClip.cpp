/*
 * Measures the sound file once its fields are loaded. A file that cannot be measured gets length
 * 0, which Check then reports as an invalid field.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/content/Type.h"

namespace Engine {

void AudioClip::Describe(Type<AudioClip>& type) {
    type.Field("file", &AudioClip::file);
    type.FileExtensions({".wav", ".ogg"});
    type.Check(&AudioClip::Check);
}

void AudioClip::OnAfterDeserialize() {
    length = MeasureSoundFile(file.path).value_or(0);
}

void AudioClip::Check() const {
    if (length <= 0) {
        throw InvalidField("file", "holds no WAV or Ogg Vorbis sound");
    }
}

}  // namespace Engine
