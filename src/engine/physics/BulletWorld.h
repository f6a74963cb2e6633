#pragma once

// What the physics world keeps in Bullet, shared by the files of this folder and included by no other.

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/base/Static.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"

namespace Engine::Bullet {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {static_cast<float>(vector.x()), static_cast<float>(vector.y()), static_cast<float>(vector.z())};
}

inline btQuaternion ToBullet(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quaternion FromBullet(const btQuaternion& rotation);
btTransform PlacementOf(const Transform& transform);
btTransform PlacementOf(const ColliderShape& shape);
bool SamePlace(const std::optional<ColliderShape>& a, const std::optional<ColliderShape>& b);
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape);

/// What a collision object in the world stands for. Each one's user pointer leads here.
struct Part {
    /// What it moves with: the body itself for a body's own object, none for a collider of the scene.
    Ref<Rigidbody> body;
    /// None for a body's own object, whose colliders go by their index in its shape.
    Ref<Collider> collider;
    const std::vector<Ref<Collider>>* children = nullptr;
    bool isTrigger = false;

    Ref<Collider> ColliderAt(int index) const;
    bool IsDynamicSolid() const { return !isTrigger && body && !body->IsKinematic(); }
};

const Part& PartOf(const btCollisionObject* object);

/// Which pairs the world looks at; see MayTouch.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

/// A collider with a collision object of its own: a solid of the scene, or any trigger.
struct OwnObject {
    Part part;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    /// Where it was last put; none while it is out, at scale zero.
    std::optional<ColliderShape> placedAs;
};

/// An enabled collider, while there is a world.
struct Entry {
    Ref<Collider> collider;
    /// What it moves with. A solid under a body is part of the body's shape.
    Ref<Rigidbody> body;
    bool isTrigger = false;
    std::unique_ptr<OwnObject> own;
};

struct World {
    World();
    ~World();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    /// Parents before their children, so that a body is written after any body above it.
    std::vector<Ref<Rigidbody>> bodies;
    /// In the order they came, which keeps the world's order, and so each run, the same.
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<Ref<Collider>, Entry*> entryOf;
};

extern Static<std::unique_ptr<World>> world;
/// Outlives the world, which a contact callback may end while the contacts are being told.
extern Static<ContactTracker> contacts;
extern Static<std::vector<Ref<Joint>>> enabledJoints;

Entry* EntryOf(Collider& collider);
/// The body, while it is enabled and in the world; null otherwise.
Rigidbody* InWorldOrNull(Ref<Rigidbody> body);
void WakeBodiesAround(World& w, const btVector3& min, const btVector3& max);
/// Parents before their children.
void SortBodies(World& w);

// The colliders' entries.
void AddEntry(World& w, Collider& collider);
/// Gives the collider to the body it moves with, or a collision object of its own.
void Place(World& w, Entry& entry);
void TakeOut(World& w, Entry& entry);
/// Once the last body has left.
void EndWorld();

// The joints, which hold their bodies whenever both are in the world.
void TryToJoin(World& w, Joint& joint);
void DropJointsOf(World& w, Ref<Rigidbody> body);
void JoinWaitingJoints(World& w, Ref<Rigidbody> body);

}  // namespace Engine::Bullet

namespace Engine {

/// What the world keeps of a body: Bullet's body, and the one shape that its solid colliders make up.
struct Rigidbody::Simulated {
    explicit Simulated(Rigidbody& owner);

    static void Enter(Rigidbody& body) { body.simulated = std::make_unique<Simulated>(body); }
    /// Keeps its velocities, so that they read the same out of the world.
    static void Leave(Rigidbody& body);

    void Configure(const Rigidbody& body);
    btVector3 Inertia(btScalar mass) const;
    void RebuildShape(Bullet::World& w, const Rigidbody& body);
    bool HasShapeChanged(const Rigidbody& body) const;

    Bullet::Part part;
    /// Its solid colliders as they are now, and where each sits on it.
    std::vector<Ref<Collider>> solids;
    std::vector<std::optional<ColliderShape>> solidShapes;
    /// Those that make up `compound`, by index.
    std::vector<Ref<Collider>> builtSolids;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    bool isShapeStale = true;

    btCompoundShape compound;
    std::unique_ptr<btRigidBody> rigid;
    /// Its transform's version when the world last wrote or read it.
    uint32_t knownVersion = 0;
    bool wasAwake = true;
    /// As it came into the step, which is how hard it meets what the step finds it touching.
    btVector3 velocityBefore{0, 0, 0};
};

/// What the world keeps of a joint: Bullet's constraint between its two bodies.
struct Joint::Simulated {
    static void Enter(Joint& joint, Bullet::World& w, Rigidbody& own, Rigidbody* connected);
    static void Leave(Joint& joint, Bullet::World& w);

    std::unique_ptr<btTypedConstraint> constraint;
    Ref<Rigidbody> own;
    Ref<Rigidbody> connected;
};

}  // namespace Engine
