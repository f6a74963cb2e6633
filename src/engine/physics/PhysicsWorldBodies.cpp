// The bodies in the world: what it keeps of each, and what they ask of it.

#include <numeric>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

using namespace Bullet;

namespace {

/// So that a body of no mass still answers forces.
constexpr btScalar smallestMass = 1e-6;

// Counts all objects above, with or without a body: a body on a root has depth 0, one on its
// grandchild 2.
int DepthOf(Ref<Rigidbody> body) {
    int depth = 0;
    for (Ref<SceneObject> level = body->GetObject()->Parent(); level; level = level->Parent()) {
        ++depth;
    }
    return depth;
}

}  // namespace

// Parents have to come before what is below them, because WriteBodies goes through the list in
// order, and writing a parent after its child would carry the child away from the place just
// written. Bodies of equal depth keep their order.
void Bullet::SortBodies(World& w) {
    std::ranges::stable_sort(w.bodies, {}, DepthOf);
}

// Made and ended here, where what the world keeps of them is complete.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

// Bullet gets no motion state, so transforms are copied by hand in PrepareBodies and WriteBodies.
// The zero mass is a placeholder that Configure replaces. No colliders are built in yet, so the
// first inertia is that of the ball in Inertia.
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
    // Noted so that PrepareBodies does not take this first placement for a move.
    knownVersion = owner.GetTransform()->Version();
    Configure(owner);
}

// Hands the velocities back to the component, from where the constructor takes them if the body
// enters again. The reset frees the rigid body, so it must already be out of Bullet's world.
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
        // Bullet takes a mass of 0 for a body that cannot move. The lower bound also keeps the
        // division by the inverse mass in Push finite.
        const btScalar mass = std::max<btScalar>(body.Mass(), smallestMass);
        r.setCollisionFlags(r.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        r.setMassProps(mass, Inertia(mass));
        // setActivationState, which activate uses, does not leave DISABLE_DEACTIVATION. Without
        // forcing it, a body that was once kinematic would never sleep again.
        if (r.getActivationState() == DISABLE_DEACTIVATION) {
            r.forceActivationState(ACTIVE_TAG);
        }
        r.activate(true);
    }

    if (body.UsesGravity()) {
        r.setFlags(r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(ToBullet(Physics::Gravity()));
    } else {
        // The flag keeps Bullet from giving the body the world's gravity when it is added or when
        // that gravity changes; the zero clears what it had before.
        r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        r.setGravity(btVector3(0, 0, 0));
    }
    // Bullet multiplies the velocity by (1 - damping) to the power of the step's seconds: 0.5
    // halves it each second, and 1, or a drag of 3 cut to 1, stops the body in one step.
    r.setDamping(std::clamp(body.Drag(), 0.0f, 1.0f), std::clamp(body.AngularDrag(), 0.0f, 1.0f));
    // setMassProps changes only the inertia along the body's own axes; this brings the one in
    // world space into line.
    r.updateInertiaTensor();
}

/// The inertia of its colliders about its origin, each taking a share of the mass by its size. Bullet keeps
/// only the part along the body's own axes.
btVector3 Rigidbody::Simulated::Inertia(btScalar mass) const {
    if (childShapes.empty()) {
        // As a ball of half a unit.
        constexpr btScalar ballFactor = 0.1;
        // A solid ball has two fifths of its mass times its radius squared: 0.4 * 0.25 = 0.1, so a
        // mass of 10 gives 1 about each axis.
        return btVector3(1, 1, 1) * (ballFactor * mass);
    }

    std::vector<btScalar> sizes;
    for (const auto& shape : childShapes) {
        btVector3 min;
        btVector3 max;
        // Size here is the volume of the shape's bounding box. `childShapes` has the same order as
        // the compound's children, because RebuildShape fills both together, so `sizes` can be
        // read by child index.
        shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 size = max - min;
        sizes.push_back(size.x() * size.y() * size.z());
    }
    const btScalar totalSize = std::accumulate(sizes.begin(), sizes.end(), btScalar(0));

    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (int child = 0; child < compound.getNumChildShapes(); ++child) {
        // Volumes of 1 and 3 share a mass of 8 as 2 and 6. If no shape has any volume the shares
        // are equal, which avoids dividing by zero.
        const btScalar share =
            totalSize > 0 ? mass * sizes[child] / totalSize : mass / static_cast<btScalar>(sizes.size());
        btVector3 own;
        compound.getChildShape(child)->calculateLocalInertia(share, own);

        const btTransform& placement = compound.getChildTransform(child);
        const btMatrix3x3& turn = placement.getBasis();
        const btVector3& offset = placement.getOrigin();
        // Turns the shape's inertia from its own axes to the body's: the rotation, times the
        // diagonal, times the rotation's transpose.
        btMatrix3x3 shifted = turn.scaled(own) * turn.transpose();
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The parallel axis theorem, for a shape away from the body's origin. A share of 2
                // at (3, 0, 0) adds nothing about x, since 9 - 9 is 0, and 2 * 9 = 18 about y and
                // z.
                const btScalar away = (row == column ? offset.length2() : 0) - offset[row] * offset[column];
                shifted[row][column] += share * away;
            }
        }
        tensor = tensor + shifted;
    }
    return {tensor[0][0], tensor[1][1], tensor[2][2]};
}

// Reads `solids` and `solidShapes` side by side, so it may be asked only while `isShapeStale` is
// false. A solid that has since been destroyed counts as a change, and is tested before it is
// used.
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
    // The compound holds plain pointers to the child shapes, so it has to let go of them before
    // they are freed below.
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
        // Kept for every solid, even one without a shape, to stay in step with `solids`.
        // `builtSolids` follows the compound's children instead: if the second of three solids has
        // no shape, child 1 is the third solid.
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
        // The broadphase still has the bounds of the old shape, and would look for new pairs with
        // those.
        w.dynamics.updateSingleAabb(rigid.get());
    }
    // The inertia depends on the child shapes, so the mass is set again now that they have
    // changed. This also wakes a body that is not kinematic.
    Configure(body);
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

    // The body has to be in the world before any collider is placed, as Place makes a solid part
    // of a body only if it finds that body there.
    Rigidbody::Simulated::Enter(body);
    w.dynamics.addRigidBody(body.InWorld()->rigid.get());
    w.bodies.emplace_back(&body);
    SortBodies(w);

    // A new world has no entries, so all enabled colliders get one, wherever they are. Later on,
    // only the colliders below this body can change hands, and Place leaves those alone whose body
    // and kind are as before.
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

    // The joints go first, as Bullet's constraints refer to the rigid body that is about to be
    // freed.
    DropJointsOf(w, leaving);
    std::vector<Entry*> carried;
    for (const auto& entry : w.entries) {
        if (entry->body == leaving) {
            carried.push_back(entry.get());
        }
    }
    // Kept apart from `carried`, whose entries are freed if EndWorld runs, while the contacts
    // still have to be ended after that.
    std::vector<Ref<Collider>> colliders;
    for (Entry* entry : carried) {
        colliders.push_back(entry->collider);
        // Has to come before Leave, because for a solid it edits the list in the body's simulated
        // part.
        TakeOut(w, *entry);
    }

    w.dynamics.removeRigidBody(body.InWorld()->rigid.get());
    Rigidbody::Simulated::Leave(body);
    std::erase(w.bodies, leaving);
    if (w.bodies.empty()) {
        EndWorld();
    } else {
        // Place looks for the collider's body afresh. A solid that no longer has one in the world
        // gets its own object and stands where it is.
        for (Entry* entry : carried) {
            Place(w, *entry);
        }
    }

    // Left to the end because it may run game code that adds or removes bodies; neither `w` nor
    // the entries are used from here on.
    for (const Ref<Collider> collider : colliders) {
        contacts->EndAllOf(collider);
    }
}

// A new parent changes the body's depth, and with it the order that WriteBodies relies on.
void PhysicsWorld::BodyMoved(Rigidbody& body) {
    if (*world && body.InWorld()) {
        SortBodies(**world);
    }
}

// The body must be in the world; this is not checked. The kinds are compared before the body's own
// Configure, which sets the flag that the comparison reads.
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
        // Bullet works out a kinematic body's velocity from this transform to its present one.
        // Making them equal lets it start at rest instead of with a jump from an older place.
        rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
        w.dynamics.addRigidBody(&rigid);
    }
}

Vector3 PhysicsWorld::Velocity(const Rigidbody& body) {
    return FromBullet(body.InWorld()->rigid->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody& body, Vector3 value) {
    btRigidBody& rigid = *body.InWorld()->rigid;
    // Setting the value it already has does not wake the body, so code that does so in every step
    // still lets it sleep.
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

    // Bullet wants the point relative to the centre of mass, along the world's axes: a centre at
    // (1, 0, 0) and a position of (1, 2, 0) give (0, 2, 0).
    const btVector3 arm =
        position ? ToBullet(*position) - rigid.getCenterOfMassPosition() : btVector3(0, 0, 0);
    // Kinematic bodies have an inverse mass of 0, and have already been turned away above.
    const btScalar mass = 1 / rigid.getInvMass();
    // Forces gather until the next step and act over its length, while impulses change the
    // velocity at once. For 10 at the centre of a mass of 2, with a step of 0.02 and no damping,
    // Force adds 0.1, Acceleration 0.2, Impulse 5 and VelocityChange 10.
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
    // Applying a force does not wake a body in Bullet, and a sleeping one would not move.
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
            // An inverse of 0 means that the body cannot turn about that axis, so it gets no
            // torque there.
            inertia[axis] = inverse[axis] > 0 ? 1 / inverse[axis] : 0;
        }
        const btMatrix3x3& basis = rigid.getWorldTransform().getBasis();
        // Takes the acceleration into the body's axes, scales it there and turns it back. With an
        // inertia of (1, 2, 3) and the body's x along the world's y, an acceleration of (0, 4, 0)
        // needs a torque of (0, 4, 0), not (0, 8, 0).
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
            // Needs no inertia, as the velocity is set directly. The angular factor is applied by
            // hand, as applyTorqueImpulse does itself.
            rigid.setAngularVelocity(rigid.getAngularVelocity() + turn * rigid.getAngularFactor());
            break;
    }
    rigid.activate(true);
}

// A kinematic body reads as awake, since Configure holds it at DISABLE_DEACTIVATION.
bool PhysicsWorld::IsSleeping(const Rigidbody& body) {
    return body.InWorld()->rigid->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace Engine
