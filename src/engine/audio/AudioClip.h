#pragma once

#include "engine/content/ContentFile.h"
#include "engine/object/Asset.h"

namespace Engine {

/// A sound file. Content names the file itself ("sounds/tap.wav"); the device decodes it when first played.
class AudioClip : public Asset {
public:
    static void Describe(Type<AudioClip>& type);

    const std::filesystem::path& File() const { return file.path; }
    /// In seconds.
    float Length() const { return length; }

    void OnAfterDeserialize();

private:
    void Check() const;

    ContentFile file;
    float length = 0;
};

}  // namespace Engine
