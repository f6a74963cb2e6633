/*
 * Keeps equal slices in one tall bitmap, one after another along its rows, so that setting a slice
 * is a paste into the base texture.
 */
#include "engine/render/TextureArray.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Engine {

TextureArray::TextureArray(Vector2Int sliceSize, int sliceCount, TextureFormat format, Sampling sampling)
    : Texture(Bitmap({sliceSize.x, sliceSize.y * sliceCount}, format), sampling), sliceSize(sliceSize) {
    if (sliceSize.x < 1 || sliceSize.y < 1 || sliceCount < 1) {
        throw std::invalid_argument("A texture array needs at least one slice of one pixel");
    }
}

void TextureArray::SetSlice(int index, const Bitmap& slice) {
    if (slice.size != sliceSize) {
        throw std::invalid_argument(fmt::format("{} x {} pixels do not make a slice of {} x {}", slice.size.x,
                                                slice.size.y, sliceSize.x, sliceSize.y));
    }
    // With slices 64 pixels high, slice 2 starts at row 128. All slices share one bitmap, hence
    // the conversion to its format.
    SetPixels({0, index * sliceSize.y}, slice.Converted(Pixels().format));
}

}  // namespace Engine
