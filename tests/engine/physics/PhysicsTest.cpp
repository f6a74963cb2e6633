/*
 * Checks ray and sphere casts against shapes whose surfaces can be worked out by hand or by a
 * separate distance function. Colliders are spawned from YAML, and the casts go straight through
 * Physics without stepping the game. Most casts point straight down from y = 10, so a hit at
 * height h lies at distance 10 - h. The random tests use fixed seeds, so that a failing cast can
 * be found again by its number.
 */
#include "engine/physics/Physics.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/physics/Colliders.h"
#include "engine/scene/Transform.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

constexpr float tolerance = 2e-3f;

Ray DownAt(float x, float z = 0, float height = 10) {
    return {{x, height, z}, -Direction::up};
}

// Gives a null reference on a miss, so callers can test the result as a truth value or compare it
// with a collider.
Ref<Collider> HitAt(float x, LayerMask layers = LayerMask::Raycastable()) {
    const auto hit = Physics::Raycast(DownAt(x), Physics::unlimited, layers);
    return hit ? hit->collider : nullptr;
}

/// Worked out without the engine's sweep; negative inside.
float DistanceTo(const ColliderShape& shape, Vector3 point) {
    // The conjugate of a unit quaternion is its inverse, so this takes the point into the shape's
    // own unrotated space.
    const Vector3 local = glm::conjugate(shape.rotation) * (point - shape.center);
    // Spheres and capsules are treated as a smaller box grown by their radius, which is read from
    // the x extent. With extents (0.5, 1, 0.5) the core is a line from y = -0.5 to 0.5, and a
    // point at y = 1.2 is 0.7 - 0.5 = 0.2 away.
    const float rounding = shape.kind == ColliderShape::Kind::Box ? 0 : shape.extents.x;
    const Vector3 beyond = glm::abs(local) - (shape.extents - rounding);
    // Below zero only when the point is within the core on all three axes; it is then the distance
    // to the nearest face.
    const float inside = std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f);
    return glm::length(glm::max(beyond, 0.0f)) + inside - rounding;
}

TEST(Physics, RaysMeetEachShapeWhereItsTransformPutsIt) {
    const struct {
        const char* object;
        float x;
        // Empty where the ray must miss. In the third case the scale puts the box's centre at (2,
        // 4, 0) with a height of 4, so its top is at 6. The sphere scaled by 10 along z takes the
        // largest scale for its radius, 5, and is met at height 4 when x is 3. A capsule shorter
        // than it is wide becomes a sphere.
        std::optional<float> height;
    } cases[] = {
        {"{components: [BoxCollider]}", 0.499f, 0.5f},
        {"{components: [BoxCollider]}", 0.501f, {}},
        {"{scale: [2, -4, 1], components: [BoxCollider: {center: [1, -1, 0]}]}", 2.9f, 6},
        {"{rotation: [0, 0, 45], components: [BoxCollider]}", 0.2f, 0.5071f},
        {"{components: [BoxCollider: {size: [1, 0, 1]}]}", 0.3f, 0},
        {"{position: [0, -900, 0], components: [BoxCollider: {size: [2000, 2, 2000]}]}", 321, -899},
        {"{scale: [1, 1, 10], components: [SphereCollider]}", 3, 4},
        {"{components: [SphereCollider]}", 0.501f, {}},
        {"{components: [CapsuleCollider]}", 0.3f, 0.9f},
        {"{components: [CapsuleCollider: {height: 0.2}]}", 0, 0.5f},
        {"{scale: [3, 1, 1], components: [CapsuleCollider: {along: X}]}", 2.8f, 0.4f},
        {"{components: [CapsuleCollider: {along: Z}]}", 0.6f, {}},
    };
    TestGame game;
    for (const auto& [yaml, x, height] : cases) {
        const Ref<SceneObject> object = game.Spawn(yaml);
        const auto hit = Physics::Raycast(DownAt(x));
        ASSERT_EQ(hit.has_value(), height.has_value()) << yaml;
        if (hit) {
            EXPECT_NEAR(hit->point.y, *height, tolerance) << yaml;
            EXPECT_NEAR(hit->distance, 10 - *height, tolerance) << yaml;
        }
        // Otherwise the next case's ray could hit this object.
        DestroyNow(object);
    }
}

TEST(Physics, CastsFromEverySideAgreeWithPlainGeometry) {
    TestGame game;
    std::mt19937 random(7);
    const auto any = [&random](float range) {
        std::uniform_real_distribution<float> number(-range, range);
        return Vector3{number(random), number(random), number(random)};
    };

    for (const char* kind : {"BoxCollider: {size: [2, 0.2, 1]}", "SphereCollider", "CapsuleCollider"}) {
        const auto collider = game.Spawn<Collider>(fmt::format("components: [{}]", kind));
        for (int cast = 0; cast < 400; ++cast) {
            SCOPED_TRACE(fmt::format("{}, cast {}", kind, cast));
            // Every third cast meets the shape unrotated, and every second one below is a plain
            // ray, so six casts in a row cover each pairing.
            collider->GetTransform()->SetEulerAngles(cast % 3 == 0 ? Vector3(0) : any(180));
            const ColliderShape shape = *collider->WorldShape();
            const float radius = cast % 2 == 0 ? 0 : 0.2f;
            // Starts 30 units out and aims at a random point near the middle, so that some casts
            // hit and others pass by.
            const Vector3 origin = Normalized(any(1)) * 30.0f;
            const Ray ray{origin, Normalized(any(0.8f) - origin)};
            const auto hit = Physics::SphereCast(ray, radius);

            // Walks along the ray in small steps over the stretch where the shape can be, up to
            // the hit or out the far side. Coming closer than the radius on the way means that the
            // cast missed an earlier contact.
            for (float distance = 28; distance < (hit ? hit->distance : 32); distance += 0.01f) {
                ASSERT_GT(DistanceTo(shape, ray.PointAt(distance)), radius - tolerance) << "passed through";
            }
            if (hit) {
                ASSERT_NEAR(DistanceTo(shape, ray.PointAt(hit->distance)), radius, tolerance);
                ASSERT_NEAR(DistanceTo(shape, hit->point), 0, tolerance);
                // One unit out along the normal must be one unit from the shape, which fails if
                // the normal leans, points inwards or has the wrong length.
                ASSERT_NEAR(DistanceTo(shape, hit->point + hit->normal), 1, 0.02f) << "the normal";
            }
        }
        DestroyNow(collider->GetObject());
    }
}

TEST(Physics, TheNearestColliderWithinReachAndOnTheLayersIsHit) {
    TestGame game;
    const auto slot = game.Spawn<Collider>("{layer: Slot, components: [BoxCollider]}");
    const auto shape = game.Spawn<Collider>("{position: [0, 2, 0], components: [BoxCollider]}");
    game.Spawn("{position: [0, -2, 0], components: [BoxCollider]}");
    game.Spawn("{position: [0, 4, 0], layer: Ignore Raycast, components: [BoxCollider]}");

    EXPECT_EQ(HitAt(0), shape);
    EXPECT_EQ(HitAt(0, LayerMask::Of({"Slot"})), slot);
    // The top of the box at y = 2 is at 2.5, which is 7.5 below the start. A sphere of radius 0.2
    // touches it 0.2 sooner, at 7.3.
    EXPECT_FALSE(Physics::Raycast(DownAt(0), 7.49f));
    EXPECT_TRUE(Physics::Raycast(DownAt(0), 7.51f));
    EXPECT_FALSE(Physics::SphereCast(DownAt(0), 0.2f, 7.29f));
    EXPECT_TRUE(Physics::SphereCast(DownAt(0), 0.2f, 7.31f));
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({{0, 10, 0}, {0, 0, 0}}));

    // What a cast starts in is passed over, as a character's own body must be.
    EXPECT_EQ(Physics::Raycast(DownAt(0, 0, 2.3f))->collider, slot);
    // The centre at 2.6 is above the box, but the sphere reaches down to 2.4 and so already
    // overlaps it.
    EXPECT_EQ(Physics::SphereCast(DownAt(0, 0, 2.6f), 0.2f)->collider, slot);
}

TEST(Physics, ACastThatStartsInsideAShapeNeverHitsIt) {
    TestGame game;
    std::mt19937 random(3);
    // The farthest corner of this range is 0.28 * sqrt(3), about 0.485, from the centre, which is
    // still inside the sphere of radius 0.5 and so inside all three shapes.
    std::uniform_real_distribution<float> number(-0.28f, 0.28f);
    const auto any = [&] { return Vector3{number(random), number(random), number(random)}; };

    game.Spawn("components: [BoxCollider, SphereCollider, CapsuleCollider]");
    for (int cast = 0; cast < 400; ++cast) {
        const Ray ray{cast < 2 ? Vector3(0) : any(), Normalized(any())};
        ASSERT_FALSE(Physics::SphereCast(ray, cast % 2 == 0 ? 0 : 0.2f)) << cast;
    }
}

// No step is taken between a change and the cast after it, so nothing here may depend on a frame
// having passed.
TEST(Physics, EveryChangeIsSeenByTheVeryNextCast) {
    TestGame game;
    const Ref<SceneObject> parent = game.Spawn("children: [{name: Crate, components: [BoxCollider]}]");
    const auto box = parent->GetComponentInChildren<BoxCollider>();
    ASSERT_TRUE(HitAt(0));

    parent->GetTransform()->SetPosition({5, 0, 0});
    EXPECT_FALSE(HitAt(0));
    EXPECT_TRUE(HitAt(5));
    box->SetCenter({-5, 0, 0});
    EXPECT_TRUE(HitAt(0));
    box->SetSize({4, 1, 1});
    EXPECT_TRUE(HitAt(1.9f));

    parent->GetTransform()->SetLocalScale(Vector3(0));
    // Scaled to nothing, the box is not even met by a wide sphere passing over its place.
    EXPECT_FALSE(Physics::SphereCast(DownAt(5), 1));
    parent->GetTransform()->SetLocalScale(Vector3(1));
    parent->SetActive(false);
    EXPECT_FALSE(HitAt(0));
    parent->SetActive(true);
    box->SetEnabled(false);
    EXPECT_FALSE(HitAt(0));
    box->SetEnabled(true);

    Physics::SetAutoSimulation(false);
    EXPECT_TRUE(HitAt(0));
    DestroyNow(box);
    EXPECT_FALSE(HitAt(0));

    EXPECT_FALSE(Physics::IsAutoSimulating());
    // The setting is static, and a relaunch puts it back to its default.
    game.Relaunch();
    EXPECT_TRUE(Physics::IsAutoSimulating());
}

}  // namespace
