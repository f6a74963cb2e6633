#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/Typeface.h"

namespace Engine {

/// A picture of how far each texel's centre is from a shape's edge: 127.5 on it, 255 at `spread` texels
/// inside, 0 at `spread` outside. The rows run from the bottom.
struct DistanceField {
    Vector2Int origin;  ///< Of its bottom left corner, in the shape's space.
    Vector2Int size;
    std::vector<uint8_t> values;
};

/// The contours are in texels, are filled by the non-zero rule and may overlap. No contours, no texels.
DistanceField MakeDistanceField(const std::vector<Contour>& contours, int spread);

}  // namespace Engine
