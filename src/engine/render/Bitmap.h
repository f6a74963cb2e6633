#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace Engine {

enum class TextureFormat {
    Rgba8,  ///< Not premultiplied.
    R8,
};

/// Pixels in memory, row by row from the bottom, with no padding.
struct Bitmap {
    Bitmap() = default;
    /// All zero.
    explicit Bitmap(Vector2Int size, TextureFormat format = TextureFormat::Rgba8);

    int BytesPerPixel() const { return format == TextureFormat::R8 ? 1 : 4; }
    /// Where a pixel begins in `bytes`.
    size_t OffsetOf(Vector2Int pixel) const;

    // These throw for a pixel outside. One channel reads as opaque red.
    Color At(Vector2Int pixel) const;
    void Set(Vector2Int pixel, Color color);

    /// Copies `patch` in, its bottom left at `corner`. Throws unless it fits and has the same format.
    void Paste(Vector2Int corner, const Bitmap& patch);
    Bitmap Converted(TextureFormat to) const;

    Vector2Int size;
    TextureFormat format = TextureFormat::Rgba8;
    std::vector<uint8_t> bytes;
};

/// Red, green, blue and opacity, each held to its range.
std::array<uint8_t, 4> PackColor(Color color);

}  // namespace Engine
