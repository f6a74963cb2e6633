/*
 * Stores pictures as bytes and converts them to and from colours with channels from 0 to 1. Single
 * pixels pass through At and Set, which Converted uses to change format, while Paste copies whole
 * rows of bytes. They all find their place through OffsetOf.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Numbers.h"

namespace Engine {
namespace {

void RequireInside(Vector2Int corner, Vector2Int extent, Vector2Int size) {
    // Subtracting the extent avoids overflow in corner plus extent. In a picture 4 wide, a patch 3
    // wide may start at 0 or 1; one 5 wide fits nowhere, as the bound is -1.
    if (corner.x < 0 || corner.y < 0 || corner.x > size.x - extent.x || corner.y > size.y - extent.y) {
        throw std::out_of_range("The pixels lie outside the picture");
    }
}

uint8_t ToByte(float value) {
    // Rounds to the nearest step, so a byte read as value / 255 comes back unchanged.
    return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
}

}  // namespace

// The offset of the row past the last is the full length: 4 by 2 pixels in Rgba8 take 32 bytes.
// This relies on size and format being declared before bytes.
Bitmap::Bitmap(Vector2Int size, TextureFormat format)
    : size(glm::max(size, 0)), format(format), bytes(OffsetOf({0, this->size.y})) {}

size_t Bitmap::OffsetOf(Vector2Int pixel) const {
    return (static_cast<size_t>(pixel.y) * size.x + pixel.x) * BytesPerPixel();
}

Color Bitmap::At(Vector2Int pixel) const {
    RequireInside(pixel, {1, 1}, size);
    const uint8_t* first = &bytes[OffsetOf(pixel)];
    if (format == TextureFormat::R8) {
        return {first[0] / 255.0f, 0, 0, 1};
    }
    return {first[0] / 255.0f, first[1] / 255.0f, first[2] / 255.0f, first[3] / 255.0f};
}

void Bitmap::Set(Vector2Int pixel, Color color) {
    RequireInside(pixel, {1, 1}, size);
    // In R8 only the first byte, red, is copied.
    std::copy_n(PackColor(color).data(), BytesPerPixel(), &bytes[OffsetOf(pixel)]);
}

void Bitmap::Paste(Vector2Int corner, const Bitmap& patch) {
    RequireInside(corner, patch.size, size);
    if (patch.format != format) {
        throw std::invalid_argument("The pixels are of another format than the picture");
    }

    for (int row = 0; row < patch.size.y; ++row) {
        std::copy_n(patch.bytes.data() + patch.OffsetOf({0, row}), patch.size.x * BytesPerPixel(),
                    bytes.data() + OffsetOf({corner.x, corner.y + row}));
    }
}

Bitmap Bitmap::Converted(TextureFormat to) const {
    if (to == format) {
        return *this;
    }

    Bitmap converted(size, to);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Going to R8 loses green, blue and opacity, and converting back does not restore
            // them.
            converted.Set({x, y}, At({x, y}));
        }
    }
    return converted;
}

std::array<uint8_t, 4> PackColor(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

}  // namespace Engine
