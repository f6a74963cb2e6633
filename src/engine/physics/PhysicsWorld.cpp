#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <btBulletDynamicsCommon.h>

#include "engine/base/Static.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// A solid pair nearer than this touches.
constexpr btScalar touchingGap = 0.01;
/// Bullet rounds a box's edges by its margin, which keeps its contacts steady.
constexpr btScalar largestBoxMargin = 0.04;
/// So that a body of no mass still answers forces.
constexpr btScalar smallestMass = 1e-6;

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {static_cast<float>(vector.x()), static_cast<float>(vector.y()), static_cast<float>(vector.z())};
}

btQuaternion ToBullet(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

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

/// What a collision object in the world stands for. Each one's user pointer leads here.
struct Part {
    /// What it moves with: the body itself for a body's own object, none for a collider of the scene.
    Ref<Rigidbody> body;
    /// None for a body's own object, whose colliders go by their index in its shape.
    Ref<Collider> collider;
    const std::vector<Ref<Collider>>* children = nullptr;
    bool isTrigger = false;

    Ref<Collider> ColliderAt(int index) const {
        if (!children) {
            return collider;
        }
        return index >= 0 && index < std::ssize(*children) ? (*children)[index] : nullptr;
    }

    bool IsDynamicSolid() const { return !isTrigger && body && !body->IsKinematic(); }
};

const Part& PartOf(const btCollisionObject* object) {
    return *static_cast<const Part*>(object->getUserPointer());
}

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

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return MayTouch(PartOf(static_cast<const btCollisionObject*>(a->m_clientObject)),
                        PartOf(static_cast<const btCollisionObject*>(b->m_clientObject)));
    }
};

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

Static<std::unique_ptr<World>> world;
/// Outlives the world, which a contact callback may end while the contacts are being told.
Static<ContactTracker> contacts;
Static<std::vector<Ref<Joint>>> enabledJoints;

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

int DepthOf(Ref<Rigidbody> body) {
    int depth = 0;
    for (Ref<SceneObject> level = body->GetObject()->Parent(); level; level = level->Parent()) {
        ++depth;
    }
    return depth;
}

void SortBodies(World& w) {
    std::ranges::stable_sort(w.bodies, {}, DepthOf);
}

}  // namespace

/// What the world keeps of a body: Bullet's body, and the one shape that its solid colliders make up.
struct Rigidbody::Simulated {
    explicit Simulated(Rigidbody& owner);

    static void Enter(Rigidbody& body) { body.simulated = std::make_unique<Simulated>(body); }
    /// Keeps its velocities, so that they read the same out of the world.
    static void Leave(Rigidbody& body);

    void Configure(const Rigidbody& body);
    btVector3 Inertia(btScalar mass) const;
    void RebuildShape(World& w, const Rigidbody& body);
    bool HasShapeChanged(const Rigidbody& body) const;

    Part part;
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

// Made and ended here, where what the world keeps of them is complete.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

Rigidbody::Simulated::Simulated(Rigidbody& owner) {
    part.body = Ref(&owner);
    part.children = &builtSolids;

    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, &compound);
    rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(&part);
    rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    rigid->setCenterOfMassTransform(PlacementOf(*owner.GetTransform()));
    rigid->setLinearVelocity(ToBullet(owner.velocity));
    rigid->setAngularVelocity(ToBullet(owner.angularVelocity));
    knownVersion = owner.GetTransform()->Version();
    Configure(owner);
}

void Rigidbody::Simulated::Leave(Rigidbody& body) {
    body.velocity = FromBullet(body.simulated->rigid->getLinearVelocity());
    body.angularVelocity = FromBullet(body.simulated->rigid->getAngularVelocity());
    body.simulated.reset();
}

void Rigidbody::Simulated::Configure(const Rigidbody& body) {
    btRigidBody& r = *rigid;
    if (body.IsKinematic()) {
        r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        r.setMassProps(0, btVector3(0, 0, 0));
        // It is moved by its transform, and has to keep waking what it moves into.
        r.setActivationState(DISABLE_DEACTIVATION);
    } else {
        const btScalar mass = std::max<btScalar>(body.Mass(), smallestMass);
        r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        r.setMassProps(mass, Inertia(mass));
        if (r.getActivationState() == DISABLE_DEACTIVATION) {
            r.forceActivationState(ACTIVE_TAG);
        }
        r.activate(true);
    }

    if (body.UsesGravity()) {
        r.setFlags(r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(ToBullet(Physics::Gravity()));
    } else {
        r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(btVector3(0, 0, 0));
    }
    r.setDamping(std::clamp(body.Drag(), 0.0f, 1.0f), std::clamp(body.AngularDrag(), 0.0f, 1.0f));
    r.updateInertiaTensor();
}

/// The inertia of its colliders about its origin, each taking a share of the mass by its size. Bullet keeps
/// only the part along the body's own axes.
btVector3 Rigidbody::Simulated::Inertia(btScalar mass) const {
    if (childShapes.empty()) {
        // As a ball of half a unit.
        constexpr btScalar ballFactor = 0.1;
        return btVector3(1, 1, 1) * (ballFactor * mass);
    }

    std::vector<btScalar> sizes;
    for (const auto& shape : childShapes) {
        btVector3 min;
        btVector3 max;
        shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        sizes.push_back(size.x() * size.y() * size.z());
    }
    const btScalar totalSize = std::accumulate(sizes.begin(), sizes.end(), btScalar(0));

    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int child = 0; child < compound.getNumChildShapes(); ++child) {
        const btScalar share =
            totalSize > 0 ? mass * sizes[child] / totalSize : mass / static_cast<btScalar>(sizes.size());
        btVector3 own;
        compound.getChildShape(child)->calculateLocalInertia(share, own);

        const btTransform& placement = compound.getChildTransform(child);
        const btMatrix3x3& turn = placement.getBasis();
        const btVector3& offset = placement.getOrigin();
        btMatrix3x3 shifted = turn.scaled(own) * turn.transpose();
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                const btScalar away = (row == column ? offset.length2() : 0) - offset[row] * offset[column];
                shifted[row][column] += share * away;
            }
        }
        tensor = tensor + shifted;
    }
    return {tensor[0][0], tensor[1][1], tensor[2][2]};
}

bool Rigidbody::Simulated::HasShapeChanged(const Rigidbody& body) const {
    const Transform& transform = *body.GetTransform();
    for (size_t i = 0; i < solids.size(); ++i) {
        if (!solids[i] || !SamePlace(solids[i]->ShapeOnBody(transform), solidShapes[i])) {
            return true;
        }
    }
    return false;
}

void Rigidbody::Simulated::RebuildShape(World& w, const Rigidbody& body) {
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    childShapes.clear();
    builtSolids.clear();
    std::erase_if(solids, [](Ref<Collider> solid) { return !solid; });
    solidShapes.clear();

    const Transform& transform = *body.GetTransform();
    for (const Ref<Collider> solid : solids) {
        const std::optional<ColliderShape> shape = solid->ShapeOnBody(transform);
        solidShapes.push_back(shape);
        if (shape) {
            childShapes.push_back(MakeShape(*shape));
            compound.addChildShape(PlacementOf(*shape), childShapes.back().get());
            builtSolids.push_back(solid);
        }
    }
    isShapeStale = false;

    // Bullet's contacts with the old shape would name its colliders by their old places in it.
    if (btBroadphaseProxy* proxy = rigid->getBroadphaseHandle()) {
        w.broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &w.dispatcher);
        w.dynamics.updateSingleAabb(rigid.get());
    }
    Configure(body);
}

/// What the world keeps of a joint: Bullet's constraint between its two bodies.
struct Joint::Simulated {
    static void Enter(Joint& joint, World& w, Rigidbody& own, Rigidbody* connected);
    static void Leave(Joint& joint, World& w);

    std::unique_ptr<btTypedConstraint> constraint;
    Ref<Rigidbody> own;
    Ref<Rigidbody> connected;
};

Joint::Joint() = default;
Joint::~Joint() = default;

namespace {

/// A frame whose z axis is `axis`.
btMatrix3x3 FrameAlong(const btVector3& axis) {
    btVector3 x;
    btVector3 y;
    btPlaneSpace1(axis, x, y);
    return {x.x(), y.x(), axis.x(), x.y(), y.y(), axis.y(), x.z(), y.z(), axis.z()};
}

/// A frame whose x axis is `twist` and whose z axis is as near to `swing` as it can be.
btMatrix3x3 FrameOfTwistAndSwing(const btVector3& twist, btVector3 swing) {
    swing -= twist * twist.dot(swing);
    if (swing.length2() < SIMD_EPSILON) {
        btVector3 unused;
        btPlaneSpace1(twist, swing, unused);
    }
    swing.normalize();
    const btVector3 across = swing.cross(twist);
    return {twist.x(), across.x(), swing.x(),  twist.y(), across.y(),
            swing.y(), twist.z(),  across.z(), swing.z()};
}

btVector3 AxisOrDefault(Vector3 axis, Vector3 fallback) {
    const Vector3 unit = Normalized(axis);
    return ToBullet(unit == Vector3(0) ? fallback : unit);
}

std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a, btRigidBody& b,
                                                  const btTransform& placeOfA, const btTransform& placeOfB) {
    const Transform& transform = *joint.GetTransform();
    const btVector3 anchor = ToBullet(transform.TransformPoint(joint.Anchor()));
    const btMatrix3x3& turnOfA = placeOfA.getBasis();

    // Where the two meet, in the world, and then as each of them sees it.
    btTransform meeting(turnOfA, anchor);
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
        meeting.setBasis(turnOfA * FrameAlong(AxisOrDefault(hinge->Axis(), Direction::right)));
    } else if (const auto* limb = dynamic_cast<const CharacterJoint*>(&joint)) {
        const btVector3 twist = AxisOrDefault(limb->Axis(), Direction::right);
        meeting.setBasis(turnOfA * FrameOfTwistAndSwing(twist, ToBullet(limb->SwingAxis())));
    }
    btTransform inA = placeOfA.inverse() * meeting;
    const btTransform inB = placeOfB.inverse() * meeting;

    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
        auto constraint = std::make_unique<btHingeConstraint>(a, b, inA, inB);
        if (hinge->UsesLimits()) {
            constraint->setLimit(btRadians(hinge->MinAngle()), btRadians(hinge->MaxAngle()));
        }
        return constraint;
    }
    if (const auto* limb = dynamic_cast<const CharacterJoint*>(&joint)) {
        // Bullet's twist goes as far either way, so its middle is turned to the middle of the two limits.
        // Turning the first frame forward moves the range the other way.
        const btScalar middle = btRadians(limb->LowTwistLimit() + limb->HighTwistLimit()) / 2;
        const btScalar span = btRadians(limb->HighTwistLimit() - limb->LowTwistLimit()) / 2;
        inA.setBasis(inA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), -middle)));
        auto constraint = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
        constraint->setLimit(btRadians(limb->Swing1Limit()), btRadians(limb->Swing2Limit()), std::abs(span));
        return constraint;
    }
    return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

}  // namespace

void Joint::Simulated::Enter(Joint& joint, World& w, Rigidbody& own, Rigidbody* connected) {
    btRigidBody& a = *own.InWorld()->rigid;
    btRigidBody& b = connected ? *connected->InWorld()->rigid : btTypedConstraint::getFixedBody();
    const btTransform placeOfA = PlacementOf(*own.GetTransform());
    const btTransform placeOfB =
        connected ? PlacementOf(*connected->GetTransform()) : btTransform::getIdentity();

    auto simulated = std::make_unique<Simulated>();
    simulated->constraint = MakeConstraint(joint, a, b, placeOfA, placeOfB);
    simulated->own = Ref(&own);
    simulated->connected = Ref(connected);
    w.dynamics.addConstraint(simulated->constraint.get(), !joint.EnablesCollision());
    joint.simulated = std::move(simulated);
    a.activate(true);
    if (connected) {
        b.activate(true);
    }
}

void Joint::Simulated::Leave(Joint& joint, World& w) {
    if (joint.simulated) {
        w.dynamics.removeConstraint(joint.simulated->constraint.get());
        joint.simulated.reset();
    }
}

namespace {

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

Rigidbody* InWorldOrNull(Ref<Rigidbody> body) {
    return body && body->IsActiveAndEnabled() && body->InWorld() ? body.Get() : nullptr;
}

void TryToJoin(World& w, Joint& joint) {
    if (joint.InWorld()) {
        return;
    }
    Rigidbody* own = InWorldOrNull(joint.GetComponent<Rigidbody>());
    // A connected body that has been destroyed leaves the joint out, rather than holding it to the world.
    const bool hasConnected = joint.ConnectedBody().Id() != ObjectId();
    Rigidbody* connected = InWorldOrNull(joint.ConnectedBody());
    if (own && (connected || !hasConnected) && connected != own) {
        Joint::Simulated::Enter(joint, w, *own, connected);
    }
}

void DropJointsOf(World& w, Ref<Rigidbody> body) {
    for (const Ref<Joint> joint : *enabledJoints) {
        const Joint::Simulated* simulated = joint->InWorld();
        if (simulated && (simulated->own == body || simulated->connected == body)) {
            Joint::Simulated::Leave(*joint, w);
        }
    }
}

void JoinWaitingJoints(World& w, Ref<Rigidbody> body) {
    for (const Ref<Joint> joint : *enabledJoints) {
        if (joint->GetObject() == body->GetObject() || joint->ConnectedBody() == body) {
            TryToJoin(w, *joint);
        }
    }
}

void TakeOut(World& w, Entry& entry) {
    if (OwnObject* own = entry.own.get()) {
        if (own->placedAs) {
            btVector3 min;
            btVector3 max;
            own->object.getCollisionShape()->getAabb(own->object.getWorldTransform(), min, max);
            w.dynamics.removeCollisionObject(&own->object);
            WakeBodiesAround(w, min, max);
        }
        entry.own.reset();
    } else if (Rigidbody* body = InWorldOrNull(entry.body)) {
        std::erase(body->InWorld()->solids, entry.collider);
        body->InWorld()->isShapeStale = true;
    }
    entry.body = nullptr;
}

/// Puts it where its transform is now, and keeps it out at scale zero.
void Follow(World& w, OwnObject& own, const Collider& collider) {
    const std::optional<ColliderShape>& shape = collider.WorldShape();
    if (SamePlace(shape, own.placedAs)) {
        return;
    }

    const bool isStanding = !own.part.body;
    btVector3 min;
    btVector3 max;
    if (own.placedAs) {
        own.object.getCollisionShape()->getAabb(own.object.getWorldTransform(), min, max);
    }
    const bool keepsShape =
        own.placedAs && shape && own.placedAs->kind == shape->kind && own.placedAs->extents == shape->extents;
    if (own.placedAs && !keepsShape) {
        w.dynamics.removeCollisionObject(&own.object);
    }
    if (own.placedAs && isStanding) {
        WakeBodiesAround(w, min, max);
    }

    own.placedAs = shape;
    if (!shape) {
        return;
    }
    own.object.setWorldTransform(PlacementOf(*shape));
    if (keepsShape) {
        w.dynamics.updateSingleAabb(&own.object);
    } else {
        own.shape = MakeShape(*shape);
        own.object.setCollisionShape(own.shape.get());
        w.dynamics.addCollisionObject(&own.object);
    }
    if (isStanding) {
        own.object.getCollisionShape()->getAabb(own.object.getWorldTransform(), min, max);
        WakeBodiesAround(w, min, max);
    }
}

std::unique_ptr<OwnObject> MakeOwnObject(Ref<Collider> collider, Ref<Rigidbody> body, bool isTrigger) {
    auto own = std::make_unique<OwnObject>();
    own->part = {.body = body, .collider = collider, .isTrigger = isTrigger};
    own->object.setUserPointer(&own->part);

    int flags = isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (body) {
        // It follows its body's transform, and must see what it meets even while that sleeps.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        own->object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        own->object.setActivationState(ISLAND_SLEEPING);
    }
    own->object.setCollisionFlags(flags);
    return own;
}

/// Gives the collider to the body it moves with, or a collision object of its own.
void Place(World& w, Entry& entry) {
    Collider& collider = *entry.collider;
    const Ref<Rigidbody> body = InWorldOrNull(collider.AttachedRigidbody());
    const bool isTrigger = collider.IsTrigger();
    const bool wantsOwn = isTrigger || !body;
    if (entry.body == body && entry.isTrigger == isTrigger && (entry.own != nullptr) == wantsOwn) {
        return;
    }

    TakeOut(w, entry);
    entry.body = body;
    entry.isTrigger = isTrigger;
    if (wantsOwn) {
        entry.own = MakeOwnObject(entry.collider, body, isTrigger);
        Follow(w, *entry.own, collider);
    } else {
        Rigidbody::Simulated& simulated = *body->InWorld();
        simulated.solids.push_back(entry.collider);
        simulated.isShapeStale = true;
    }
}

void AddEntry(World& w, Collider& collider) {
    auto entry = std::make_unique<Entry>();
    entry->collider = Ref(&collider);
    Entry& added = *entry;
    w.entryOf[entry->collider] = entry.get();
    w.entries.push_back(std::move(entry));
    Place(w, added);
}

void EndWorld() {
    World& w = **world;
    for (const auto& entry : w.entries) {
        if (entry->own && entry->own->placedAs) {
            w.dynamics.removeCollisionObject(&entry->own->object);
        }
    }
    world->reset();
}

// The steps of a step.

void PrepareBodies(World& w) {
    for (const Ref<Rigidbody> body : w.bodies) {
        Rigidbody::Simulated& simulated = *body->InWorld();
        if (simulated.isShapeStale || simulated.HasShapeChanged(*body)) {
            simulated.RebuildShape(w, *body);
        }

        const Transform& transform = *body->GetTransform();
        btRigidBody& rigid = *simulated.rigid;
        if (const uint32_t version = transform.Version(); version != simulated.knownVersion) {
            simulated.knownVersion = version;
            if (body->IsKinematic()) {
                // Bullet takes its velocity from where it was to where it is now, and pushes with that.
                rigid.setWorldTransform(PlacementOf(transform));
            } else {
                rigid.setCenterOfMassTransform(PlacementOf(transform));
                rigid.activate(true);
            }
        }
        simulated.velocityBefore = rigid.getLinearVelocity();
    }
}

void WriteBodies(World& w) {
    for (const Ref<Rigidbody> body : w.bodies) {
        Rigidbody::Simulated& simulated = *body->InWorld();
        Transform& transform = *body->GetTransform();
        const btRigidBody& rigid = *simulated.rigid;
        const bool isAwake = rigid.isActive();
        // A body below one that has moved has been carried along with it, and is put back.
        const bool wasCarried = transform.Version() != simulated.knownVersion;
        if (!body->IsKinematic() && (isAwake || simulated.wasAwake || wasCarried)) {
            transform.SetPosition(FromBullet(rigid.getWorldTransform().getOrigin()));
            transform.SetRotation(FromBullet(rigid.getWorldTransform().getRotation()));
        }
        simulated.wasAwake = isAwake;
    }
    for (const Ref<Rigidbody> body : w.bodies) {
        if (!body->IsKinematic()) {
            body->InWorld()->knownVersion = body->GetTransform()->Version();
        }
    }
}

Vector3 VelocityBefore(Ref<Rigidbody> body) {
    return body ? FromBullet(body->InWorld()->velocityBefore) : Vector3(0);
}

std::vector<Touch> FindTouches(World& w) {
    std::vector<Touch> touches;
    for (int i = 0; i < w.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *w.dispatcher.getManifoldByIndexInternal(i);
        const Part& a = PartOf(manifold.getBody0());
        const Part& b = PartOf(manifold.getBody1());
        const bool isTrigger = a.isTrigger || b.isTrigger;
        // A trigger has to be entered; solids need only touch.
        const btScalar gap = isTrigger ? 0 : touchingGap;
        // Each collider has one collision object, so only a body's shape makes more than one pair here.
        const size_t firstOfManifold = touches.size();

        for (int c = 0; c < manifold.getNumContacts(); ++c) {
            const btManifoldPoint& contact = manifold.getContactPoint(c);
            const Ref<Collider> onA = a.ColliderAt(contact.m_index0);
            const Ref<Collider> onB = b.ColliderAt(contact.m_index1);
            if (contact.getDistance() >= gap || !onA || !onB) {
                continue;
            }

            const bool isSwapped = onB < onA;
            const Ref<Collider> first = isSwapped ? onB : onA;
            const Ref<Collider> second = isSwapped ? onA : onB;
            const auto same = [&](const Touch& touch) {
                return touch.first == first && touch.second == second;
            };
            auto touch = std::find_if(touches.begin() + static_cast<std::ptrdiff_t>(firstOfManifold),
                                      touches.end(), same);
            if (touch == touches.end()) {
                const Ref<Rigidbody> firstBody = isSwapped ? b.body : a.body;
                const Ref<Rigidbody> secondBody = isSwapped ? a.body : b.body;
                touches.push_back({first,
                                   second,
                                   firstBody,
                                   secondBody,
                                   isTrigger,
                                   VelocityBefore(secondBody) - VelocityBefore(firstBody),
                                   {}});
                touch = touches.end() - 1;
            }

            // Bullet's normal points from B towards A.
            const btVector3 normal = isSwapped ? -contact.m_normalWorldOnB : contact.m_normalWorldOnB;
            const btVector3 middle = (contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) / 2;
            touch->points.push_back(
                {FromBullet(middle), FromBullet(normal), static_cast<float>(contact.getDistance())});
        }
    }
    return touches;
}

}  // namespace

bool PhysicsWorld::Exists() {
    return *world != nullptr;
}

void PhysicsWorld::Step(float seconds) {
    if (!*world || !(seconds > 0)) {
        return;
    }

    World& w = **world;
    PrepareBodies(w);
    for (const auto& entry : w.entries) {
        if (entry->own) {
            Follow(w, *entry->own, *entry->collider);
        }
    }
    w.dynamics.stepSimulation(seconds, 0);
    WriteBodies(w);
    contacts->Report(FindTouches(w));
}

void PhysicsWorld::SetGravity(Vector3 value) {
    if (!*world) {
        return;
    }
    World& w = **world;
    w.dynamics.setGravity(ToBullet(value));
    // Bullet passes over the bodies that sleep.
    for (const Ref<Rigidbody> body : w.bodies) {
        body->InWorld()->Configure(*body);
    }
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (*world && !EntryOf(collider)) {
        AddEntry(**world, collider);
    }
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (!*world) {
        return;
    }
    World& w = **world;
    if (Entry* entry = EntryOf(collider)) {
        TakeOut(w, *entry);
        w.entryOf.erase(entry->collider);
        std::erase_if(w.entries, [entry](const auto& each) { return each.get() == entry; });
    }
    contacts->EndAllOf(Ref(&collider));
}

void PhysicsWorld::PlaceAgain(Collider& collider) {
    Entry* entry = *world ? EntryOf(collider) : nullptr;
    if (!entry) {
        return;
    }
    const bool wasTrigger = entry->isTrigger;
    Place(**world, *entry);
    // A collision does not go on as a trigger's contact, nor the other way round.
    if (wasTrigger != collider.IsTrigger()) {
        contacts->EndAllOf(Ref(&collider));
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.InWorld()) {
        return;
    }
    const bool isFirst = !*world;
    if (isFirst) {
        *world = std::make_unique<World>();
    }
    World& w = **world;

    Rigidbody::Simulated::Enter(body);
    w.dynamics.addRigidBody(body.InWorld()->rigid.get());
    w.bodies.emplace_back(&body);
    SortBodies(w);

    if (isFirst) {
        for (const Ref<Collider> collider : Collider::Enabled()) {
            AddEntry(w, *collider);
        }
    } else {
        for (const Ref<Collider> collider : body.GetComponentsInChildren<Collider>()) {
            if (Entry* entry = EntryOf(*collider)) {
                Place(w, *entry);
            }
        }
    }
    JoinWaitingJoints(w, Ref(&body));
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (!*world || !body.InWorld()) {
        return;
    }
    World& w = **world;
    const Ref<Rigidbody> leaving(&body);

    DropJointsOf(w, leaving);
    std::vector<Entry*> carried;
    for (const auto& entry : w.entries) {
        if (entry->body == leaving) {
            carried.push_back(entry.get());
        }
    }
    std::vector<Ref<Collider>> colliders;
    for (Entry* entry : carried) {
        colliders.push_back(entry->collider);
        TakeOut(w, *entry);
    }

    w.dynamics.removeRigidBody(body.InWorld()->rigid.get());
    Rigidbody::Simulated::Leave(body);
    std::erase(w.bodies, leaving);
    if (w.bodies.empty()) {
        EndWorld();
    } else {
        for (Entry* entry : carried) {
            Place(w, *entry);
        }
    }

    for (const Ref<Collider> collider : colliders) {
        contacts->EndAllOf(collider);
    }
}

void PhysicsWorld::BodyMoved(Rigidbody& body) {
    if (*world && body.InWorld()) {
        SortBodies(**world);
    }
}

void PhysicsWorld::Configure(Rigidbody& body) {
    World& w = **world;
    btRigidBody& rigid = *body.InWorld()->rigid;
    // Bullet sorts bodies into moving and not when they enter.
    const bool changesKind = rigid.isKinematicObject() != body.IsKinematic();
    if (changesKind) {
        w.dynamics.removeRigidBody(&rigid);
    }
    body.InWorld()->Configure(body);
    if (changesKind) {
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        w.dynamics.addRigidBody(&rigid);
    }
}

Vector3 PhysicsWorld::Velocity(const Rigidbody& body) {
    return FromBullet(body.InWorld()->rigid->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody& body, Vector3 value) {
    btRigidBody& rigid = *body.InWorld()->rigid;
    if (ToBullet(value) != rigid.getLinearVelocity()) {
        rigid.setLinearVelocity(ToBullet(value));
        rigid.activate(true);
    }
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody& body) {
    return FromBullet(body.InWorld()->rigid->getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& body, Vector3 value) {
    btRigidBody& rigid = *body.InWorld()->rigid;
    if (ToBullet(value) != rigid.getAngularVelocity()) {
        rigid.setAngularVelocity(ToBullet(value));
        rigid.activate(true);
    }
}

void PhysicsWorld::Push(Rigidbody& body, Vector3 force, std::optional<Vector3> position, ForceMode mode) {
    btRigidBody& rigid = *body.InWorld()->rigid;
    if (body.IsKinematic() || force == Vector3(0)) {
        return;
    }

    const btVector3 arm =
        position ? ToBullet(*position) - rigid.getCenterOfMassPosition() : btVector3(0, 0, 0);
    const btScalar mass = 1 / rigid.getInvMass();
    switch (mode) {
        case ForceMode::Force:
            rigid.applyForce(ToBullet(force), arm);
            break;
        case ForceMode::Acceleration:
            rigid.applyForce(ToBullet(force) * mass, arm);
            break;
        case ForceMode::Impulse:
            rigid.applyImpulse(ToBullet(force), arm);
            break;
        case ForceMode::VelocityChange:
            rigid.applyImpulse(ToBullet(force) * mass, arm);
            break;
    }
    rigid.activate(true);
}

void PhysicsWorld::Turn(Rigidbody& body, Vector3 torque, ForceMode mode) {
    btRigidBody& rigid = *body.InWorld()->rigid;
    if (body.IsKinematic() || torque == Vector3(0)) {
        return;
    }

    const btVector3 turn = ToBullet(torque);
    // An angular acceleration becomes a torque through the inertia, which Bullet keeps only as its inverse.
    const auto throughInertia = [&rigid](const btVector3& acceleration) {
        const btVector3& inverse = rigid.getInvInertiaDiagLocal();
        btVector3 inertia;
        for (int axis = 0; axis < 3; ++axis) {
            inertia[axis] = inverse[axis] > 0 ? 1 / inverse[axis] : 0;
        }
        const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
        return basis.scaled(inertia) * basis.transpose() * acceleration;
    };
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(turn);
            break;
        case ForceMode::Acceleration:
            rigid.applyTorque(throughInertia(turn));
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(turn);
            break;
        case ForceMode::VelocityChange:
            rigid.setAngularVelocity(rigid.getAngularVelocity() + turn * rigid.getAngularFactor());
            break;
    }
    rigid.activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody& body) {
    return body.InWorld()->rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::AddJoint(Joint& joint) {
    enabledJoints->emplace_back(&joint);
    if (*world) {
        TryToJoin(**world, joint);
    }
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    std::erase(*enabledJoints, Ref(&joint));
    if (*world) {
        Joint::Simulated::Leave(joint, **world);
    }
}

void PhysicsWorld::RebuildJoint(Joint& joint) {
    if (*world && joint.IsActiveAndEnabled()) {
        Joint::Simulated::Leave(joint, **world);
        TryToJoin(**world, joint);
    }
}

}  // namespace Engine
