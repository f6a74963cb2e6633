#pragma once

#include <glm/glm.hpp>

namespace Engine {

// Space is left-handed: x right, y up, z forward. Vectors start at zero and matrices as the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4 = glm::mat4;

namespace Direction {
inline const Vector3 right{1, 0, 0};
inline const Vector3 up{0, 1, 0};
inline const Vector3 forward{0, 0, 1};
}  // namespace Direction

/// The vector at length 1, or zero when it is no longer than 0.00001. Unlike glm::normalize, never NaN.
template <glm::length_t Size>
glm::vec<Size, float> Normalized(const glm::vec<Size, float>& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<Size, float>(0);
}

template <glm::length_t Size>
float SquaredLength(const glm::vec<Size, float>& vector) {
    return glm::dot(vector, vector);
}

/// A half-line. `direction` has length 1.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
