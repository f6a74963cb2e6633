#include "engine/physics/BulletWorld.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Engine::Bullet {
namespace {

/// Bullet rounds a box's edges by its margin, which keeps its contacts steady.
constexpr btScalar largestBoxMargin = 0.04;

/// Which pairs the world looks at: what no body moves never touches, a trigger senses only what moves or
/// what it moves with, and a solid pair needs something that can be pushed.
bool MayTouch(const Part& a, const Part& b) {
    if (a.body && a.body == b.body) {
        return false;
    }
    if (a.isTrigger || b.isTrigger) {
        return !(a.isTrigger && b.isTrigger) && (a.body || b.body);
    }
    return a.IsDynamicSolid() || b.IsDynamicSolid();
}

/// Each collider keeps its own friction and bounciness, even within one body; a pair takes the mean.
bool MixMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* first, int /*firstPart*/,
                  int firstIndex, const btCollisionObjectWrapper* second, int /*secondPart*/,
                  int secondIndex) {
    const Ref<Collider> a = PartOf(first->getCollisionObject()).ColliderAt(firstIndex);
    const Ref<Collider> b = PartOf(second->getCollisionObject()).ColliderAt(secondIndex);
    if (a && b) {
        point.m_combinedFriction = (a->Friction() + b->Friction()) / 2;
        point.m_combinedRestitution = (a->Bounciness() + b->Bounciness()) / 2;
    }
    return true;
}

}  // namespace

Static<std::unique_ptr<World>> world;
Static<ContactTracker> contacts;
Static<std::vector<Ref<Joint>>> enabledJoints;

Quaternion FromBullet(const btQuaternion& rotation) {
    Quaternion converted;
    converted.x = static_cast<float>(rotation.x());
    converted.y = static_cast<float>(rotation.y());
    converted.z = static_cast<float>(rotation.z());
    converted.w = static_cast<float>(rotation.w());
    return converted;
}

btTransform PlacementOf(const Transform& transform) {
    return btTransform(ToBullet(transform.Rotation()), ToBullet(transform.Position()));
}

btTransform PlacementOf(const ColliderShape& shape) {
    return btTransform(ToBullet(shape.rotation), ToBullet(shape.center));
}

bool SamePlace(const std::optional<ColliderShape>& a, const std::optional<ColliderShape>& b) {
    if (!a || !b) {
        return a.has_value() == b.has_value();
    }
    return a->kind == b->kind && a->extents == b->extents && a->center == b->center &&
           a->rotation == b->rotation;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    const Vector3 extents = shape.extents;
    if (shape.kind == ColliderShape::Kind::Box) {
        auto box = std::make_unique<btBoxShape>(ToBullet(extents));
        box->setMargin(std::min<btScalar>(largestBoxMargin, std::min({extents.x, extents.y, extents.z}) / 4));
        return box;
    }
    if (shape.kind == ColliderShape::Kind::Sphere) {
        return std::make_unique<btSphereShape>(extents.x);
    }
    return std::make_unique<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
}

Ref<Collider> Part::ColliderAt(int index) const {
    if (!children) {
        return collider;
    }
    return index >= 0 && index < std::ssize(*children) ? (*children)[index] : nullptr;
}

const Part& PartOf(const btCollisionObject* object) {
    return *static_cast<const Part*>(object->getUserPointer());
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return MayTouch(PartOf(static_cast<const btCollisionObject*>(a->m_clientObject)),
                    PartOf(static_cast<const btCollisionObject*>(b->m_clientObject)));
}

World::World() {
    dynamics.setGravity(ToBullet(Physics::Gravity()));
    // The scene's colliders are updated by hand when they move, so the world need not look at them each step.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    gContactAddedCallback = MixMaterials;
}

World::~World() {
    gContactAddedCallback = nullptr;
}

Entry* EntryOf(Collider& collider) {
    const auto found = (*world)->entryOf.find(Ref(&collider));
    return found != (*world)->entryOf.end() ? found->second : nullptr;
}

Rigidbody* InWorldOrNull(Ref<Rigidbody> body) {
    return body && body->IsActiveAndEnabled() && body->InWorld() ? body.Get() : nullptr;
}

void WakeBodiesAround(World& w, const btVector3& min, const btVector3& max) {
    for (const Ref<Rigidbody> body : w.bodies) {
        btVector3 bodyMin;
        btVector3 bodyMax;
        body->InWorld()->rigid->getAabb(bodyMin, bodyMax);
        if (TestAabbAgainstAabb2(min, max, bodyMin, bodyMax)) {
            body->InWorld()->rigid->activate(true);
        }
    }
}

}  // namespace Engine::Bullet
