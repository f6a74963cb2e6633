#pragma once

#include <filesystem>
#include <optional>

namespace Engine {

/// How many seconds a WAV or Ogg Vorbis file lasts, found without decoding it. None for anything else.
std::optional<float> MeasureSoundFile(const std::filesystem::path& file);

}  // namespace Engine
