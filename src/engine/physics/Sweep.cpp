#include "engine/physics/Sweep.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Engine::Physics {
namespace {

/// A gap this small counts as touching.
constexpr btScalar accuracy = 1e-4;
constexpr int maxSteps = 32;
/// A sweep starts this far outside a shape's box, so that it is clear of the shape itself.
constexpr float runUp = 0.05f;

/// A part of a path, as distances along it.
struct Stretch {
    float from;
    float to;
};

/// The part of the path inside a box around the origin.
std::optional<Stretch> Clip(const Ray& path, float maxDistance, Vector3 extents) {
    Stretch inside{0, maxDistance};
    for (int axis = 0; axis < 3; ++axis) {
        if (path.direction[axis] != 0) {
            const float first = (-extents[axis] - path.origin[axis]) / path.direction[axis];
            const float second = (extents[axis] - path.origin[axis]) / path.direction[axis];
            inside.from = std::max(inside.from, std::min(first, second));
            inside.to = std::min(inside.to, std::max(first, second));
        } else if (std::abs(path.origin[axis]) > extents[axis]) {
            return std::nullopt;
        }
    }
    return inside.from < inside.to && std::isfinite(inside.to) ? std::optional(inside) : std::nullopt;
}

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

/// The distance and direction from a solid at the origin to a point; no result for a point deep inside.
btPointCollector GapBetween(const btConvexShape& solid, const btVector3& point) {
    const btSphereShape dot(0);
    btVoronoiSimplexSolver solver;
    btGjkPairDetector detector(&dot, &solid, &solver, nullptr);

    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(btMatrix3x3::getIdentity(), point);
    input.m_transformB = btTransform::getIdentity();
    btPointCollector gap;
    detector.getClosestPoints(input, gap, nullptr);
    return gap;
}

/// Steps again and again to just short of the plane through the solid's nearest point. Bullet's ready-made
/// casts stop up to a hundredth of a unit off, and now and then miss.
std::optional<Touch> SweepAgainst(const btConvexShape& solid, const Ray& path, float radius,
                                  Stretch stretch) {
    const btVector3 direction = ToBullet(path.direction);
    btScalar distance = stretch.from;
    for (int step = 0; step < maxSteps && distance <= stretch.to; ++step) {
        const btPointCollector gap = GapBetween(solid, ToBullet(path.origin) + direction * distance);
        const btVector3& normal = gap.m_normalOnBInWorld;
        const btScalar clearance = gap.m_distance - radius;
        if (!gap.m_hasResult || clearance < 0 || normal.dot(direction) >= 0) {
            break;
        }

        if (clearance < accuracy) {
            // A start inside the solid can show as a gap of nothing.
            const Touch touch{static_cast<float>(distance), Vector3(normal.x(), normal.y(), normal.z())};
            return step > 0 ? std::optional(touch) : std::nullopt;
        }
        distance += (clearance - accuracy / 2) / -normal.dot(direction);
    }
    return std::nullopt;
}

std::optional<Touch> SweepAgainst(const ColliderShape& shape, const Ray& path, float radius,
                                  Stretch stretch) {
    const Vector3 extents = shape.extents;
    if (shape.kind == ColliderShape::Kind::Box) {
        btBoxShape box(ToBullet(extents));
        box.setMargin(0);  // A margin would round its edges.
        return SweepAgainst(box, path, radius, stretch);
    }
    if (shape.kind == ColliderShape::Kind::Sphere) {
        return SweepAgainst(btSphereShape(extents.x), path, radius, stretch);
    }
    return SweepAgainst(btCapsuleShape(extents.x, 2 * (extents.y - extents.x)), path, radius, stretch);
}

}  // namespace

std::optional<Touch> Sweep(const Ray& path, float radius, float maxDistance, const ColliderShape& shape) {
    // Working in the shape's own frame, and only near it, keeps a long cast as exact as a short one.
    const Quaternion toLocal = glm::conjugate(shape.rotation);
    const Ray localPath{toLocal * (path.origin - shape.center), toLocal * path.direction};
    const std::optional<Stretch> stretch = Clip(localPath, maxDistance, shape.extents + radius + runUp);
    if (!stretch) {
        return std::nullopt;
    }

    const std::optional<Touch> touch = SweepAgainst(shape, localPath, radius, *stretch);
    return touch ? std::optional(Touch{touch->distance, shape.rotation * touch->normal}) : std::nullopt;
}

}  // namespace Engine::Physics
