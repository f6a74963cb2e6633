/*
 * Fixes the conventions for rotations: the order and direction of Euler angles, the 0 to 360 range
 * they come back in, and how looking and turning treat degenerate input. Most results are compared
 * by distance, because rotations pick up rounding errors.
 */
#include "engine/base/Quaternion.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Quaternion, AppliesEulerAnglesAboutZThenXThenY) {
    // The last case settles the order: Z takes right to up, X takes up to forward and Y takes
    // forward to right. Applied as Y, X, Z, the same angles would end at left.
    const struct {
        Vector3 angles, from, to;
    } cases[] = {
        {{0, 90, 0}, Direction::forward, Direction::right},
        {{90, 0, 0}, Direction::forward, -Direction::up},
        {{0, 0, 90}, Direction::right, Direction::up},
        {{90, 90, 90}, Direction::right, Direction::right},
    };
    for (const auto& [angles, from, to] : cases) {
        EXPECT_LT(glm::distance(FromEuler(angles) * from, to), 1e-5f)
            << angles.x << ", " << angles.y << ", " << angles.z;
    }
}

TEST(Quaternion, GivesItsEulerAnglesBack) {
    // At an X angle of 90 the Y and Z turns share one axis, so many pairs give the same rotation;
    // the whole turn is expected in Y, with Z at 0.
    for (const Vector3& angles : {Vector3(0), Vector3(65, 0, 0), Vector3(10, 200, 350), Vector3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f) << angles.x;
    }
}

TEST(Quaternion, LooksAlongAnyDirectionWithoutNaN) {
    // Up and down run parallel to the usual up axis, where a cross product with it vanishes.
    for (const Vector3& direction : {Vector3(1, 2, 3), Direction::up, -Direction::up, -Direction::forward}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * Direction::forward, Normalized(direction)), 1e-5f);
    }
    // A zero direction cannot be normalized and gives the default rotation.
    EXPECT_EQ(LookRotation({}), Quaternion());
}

TEST(Quaternion, RotatesTowardsATargetTheShortWayWithoutPassingIt) {
    const Quaternion start = FromEuler({0, 10, 0});
    const Quaternion target = FromEuler({0, 300, 0});

    // From 10 to 300 is 290 degrees upwards but 70 down through zero, so a step of 30 ends at -20,
    // which reads as 340.
    EXPECT_NEAR(Angle(start, target), 70, 1e-3f);
    EXPECT_NEAR(ToEuler(RotateTowards(start, target, 30)).y, 340, 1e-3f);
    // A step longer than the remaining 70 must return the target exactly, not a close value.
    EXPECT_EQ(RotateTowards(start, target, 71), target);
    EXPECT_EQ(RotateTowards(target, target, 0), target);
}
