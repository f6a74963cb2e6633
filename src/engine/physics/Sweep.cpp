#include "engine/physics/Sweep.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace Engine::Physics {
namespace {

/// Bullet's own default stops a hundredth of a unit short, which is too coarse to compare two hits.
constexpr btScalar accuracy = 1e-6;
constexpr int maxIterations = 64;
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

btTransform At(Vector3 position) {
    return btTransform(btMatrix3x3::getIdentity(), ToBullet(position));
}

std::optional<Touch> SweepAgainst(const btConvexShape& solid, const Ray& path, float radius,
                                  Stretch stretch) {
    const btSphereShape ball(radius);
    btVoronoiSimplexSolver solver;
    solver.setEqualVertexThreshold(accuracy * accuracy);
    btSubsimplexConvexCast cast(&ball, &solid, &solver);

    btConvexCast::CastResult result;
    result.m_subSimplexCastEpsilon = accuracy * accuracy;
    result.m_subSimplexCastMaxIterations = maxIterations;
    const btTransform still = At({});
    const bool touches = cast.calcTimeOfImpact(At(path.PointAt(stretch.from)), At(path.PointAt(stretch.to)),
                                               still, still, result);
    if (!touches || result.m_fraction > 1) {
        return std::nullopt;
    }

    return Touch{std::lerp(stretch.from, stretch.to, static_cast<float>(result.m_fraction)),
                 Vector3(result.m_normal.x(), result.m_normal.y(), result.m_normal.z())};
}

std::optional<Touch> SweepAgainst(const ColliderShape& shape, const Ray& path, float radius,
                                  Stretch stretch) {
    const Vector3 extents = shape.extents;
    if (shape.kind == ColliderShape::Kind::Box) {
        return SweepAgainst(btBoxShape(ToBullet(extents)), path, radius, stretch);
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
