/*
 * Limits a vector axis by axis, and registers the AxisMask flags.
 */
#include "core/helpers/VectorHelper.h"

#include "engine/base/Numbers.h"

using namespace Engine;

namespace Quenloft::Helpers {

void Describe(Enum<AxisMask>& type) {
    using enum AxisMask;
    type.Flags().Members<None, X, Y, Z, All>();
}

Vector3 VectorHelper::Clamp(Vector3 value, Vector3 min, Vector3 max, AxisMask axes) {
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // X | Z is 5, which matches the bits 1 and 4 but not 2, so y passes through unchanged.
        if (HasAxis(axes, axis)) {
            value[axis] = Engine::Clamp(value[axis], min[axis], max[axis]);
        }
    }
    return value;
}

}  // namespace Quenloft::Helpers
