#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/base/Vector.h"

namespace Engine {

/// A rotation; starts as the identity.
using Quaternion = glm::quat;

/// Degrees, applied about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The angles that FromEuler turns back into this rotation, each in [0, 360).
Vector3 ToEuler(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// Turns +z to `forward`, and +y as near to `up` as it can. A zero direction gives the identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0, 1, 0});

/// The degrees of the shortest turn from one rotation to the other; 0 when they all but agree.
float Angle(Quaternion from, Quaternion to);

/// A turn of at most `maxDegrees` the shortest way, which ends exactly on the target instead of passing it.
Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees);

}  // namespace Engine
