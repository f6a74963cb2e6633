#pragma once

#include <filesystem>

#include "engine/render/Bitmap.h"

/// SVG and PNG files. Each function throws std::runtime_error when the file is missing, broken or unwritable.
namespace Engine::PictureFiles {

/// No scalable picture comes out wider or higher than this, the least that every GL ES 3 device can hold.
inline constexpr int largestSide = 2048;

/// Whether the file can be drawn at any size.
bool IsScalable(const std::filesystem::path& file);

/// The picture's own size, read without decoding it.
Vector2 ReadSize(const std::filesystem::path& file);

/// A scalable picture comes out at `scale` times its own size, as far as `largestSide` allows.
Bitmap Read(const std::filesystem::path& file, float scale = 1);

void WritePng(const std::filesystem::path& file, const Bitmap& picture);

}  // namespace Engine::PictureFiles
