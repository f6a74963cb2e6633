#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Vector.h"

namespace Quenloft::Helpers {

/// A choice of axes, as flags.
enum class AxisMask { None = 0, X = 1, Y = 2, Z = 4, All = 7 };

void Describe(Engine::Enum<AxisMask>& type);

constexpr AxisMask operator|(AxisMask a, AxisMask b) {
    return static_cast<AxisMask>(static_cast<int>(a) | static_cast<int>(b));
}

/// `axis` is 0 for x, 1 for y and 2 for z.
constexpr bool HasAxis(AxisMask axes, int axis) {
    return Engine::HasFlag(axes, static_cast<AxisMask>(1 << axis));
}

namespace VectorHelper {

/// Each chosen axis by itself; the others are left as they are.
Engine::Vector3 Clamp(Engine::Vector3 value, Engine::Vector3 min, Engine::Vector3 max,
                      AxisMask axes = AxisMask::All);

}  // namespace VectorHelper
}  // namespace Quenloft::Helpers
