/*
 * Builds rotations from angles, axes and directions, and measures and limits the turn between two
 * of them. FromEuler and ToEuler depend on the same axis order and must change together;
 * RotateTowards relies on Angle for its fraction.
 */
#include "engine/base/Quaternion.h"

#include <cmath>

namespace Engine {
namespace {

float WrapDegrees(float radians) {
    constexpr float roundingNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    // Turns -90 into 270, but takes a tiny negative left by rounding as 0 instead of almost 360.
    return degrees < -roundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    const float levelLength = std::hypot(axes[2].x, axes[2].z);
    // Pitch stays within 90 degrees of level, so angles may come back in another form: (100, 0, 0)
    // returns as about (80, 180, 180), the same rotation.
    const float pitch = std::atan2(-axes[2].y, levelLength);

    // Looking straight up or down, yaw and roll are one turn: it all goes to the yaw.
    if (levelLength < 1e-3f) {
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) {
        return {};
    }

    Vector3 x = Normalized(glm::cross(up, z));
    if (x == Vector3(0)) {
        // `up` lies along `forward`, so another is needed that cannot. For a vertical `forward`
        // this choice keeps x at +x.
        const Vector3 otherUp = std::abs(z.y) > 0.5f ? Vector3(0, 0, -z.y) : Vector3(0, 1, 0);
        x = Normalized(glm::cross(otherUp, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quaternion from, Quaternion to) {
    constexpr float sameRotation = 0.999999f;
    // A quaternion and its negative are the same rotation, hence the absolute value. For unit
    // quaternions this is the cosine of half the angle.
    const float cosine = std::abs(glm::dot(from, to));
    return cosine > sameRotation ? 0 : glm::degrees(2 * std::acos(cosine));
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxDegrees) {
    const float angle = Angle(current, target);
    if (angle == 0 || angle <= maxDegrees) {
        return target;
    }
    return glm::normalize(glm::slerp(current, target, maxDegrees / angle));
}

}  // namespace Engine
