// The joints in the world: Bullet's constraints, and when they hold.

#include "engine/physics/BulletWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

using namespace Bullet;

Joint::Joint() = default;
Joint::~Joint() = default;

namespace {

/// A frame whose z axis is `axis`.
btMatrix3x3 FrameAlong(const btVector3& axis) {
    // btPlaneSpace1 needs a unit axis; it fills x and y with two directions square to the axis and
    // to each other, so that x cross y gives the axis.
    btVector3 x;
    btVector3 y;
    btPlaneSpace1(axis, x, y);
    // The constructor takes its numbers row by row, so listing them this way makes x, y and the
    // axis the columns, which is where a basis keeps its axes.
    return {x.x(), y.x(), axis.x(), x.y(), y.y(), axis.y(), x.z(), y.z(), axis.z()};
}

/// A frame whose x axis is `twist` and whose z axis is as near to `swing` as it can be.
btMatrix3x3 FrameOfTwistAndSwing(const btVector3& twist, btVector3 swing) {
    // Takes out the part of swing that lies along twist, which must have unit length. With twist
    // (1, 0, 0), a swing of (1, 1, 0) becomes (0, 1, 0).
    swing -= twist * twist.dot(swing);
    // A swing that is zero or parallel to twist leaves nothing to normalize, so any direction
    // square to twist stands in.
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

// Both bodies' frames come from one meeting place in the world, so they coincide when the
// constraint is made. Hinge and twist angles therefore count from the pose the bodies have at that
// moment. The axes are given in the space of the joint's own body, hence the multiplication by
// turnOfA.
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
        // With limits of -20 and 70 degrees the middle is 25 and the span 45, which allows 45
        // either way around 25. Limits given in reverse order keep the same middle but make the
        // span negative, hence std::abs below.
        const btScalar span = btRadians(limb->HighTwistLimit() - limb->LowTwistLimit()) / 2;
        inA.setBasis(inA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), -middle)));
        auto constraint = std::make_unique<btConeTwistConstraint>(a, b, inA, inB);
        constraint->setLimit(btRadians(limb->Swing1Limit()), btRadians(limb->Swing2Limit()), std::abs(span));
        return constraint;
    }
    // A joint of any other kind locks the two bodies in their present relative pose.
    return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}
}  // namespace

// The joint's own body, and the connected one if given, must already be in the world, since their
// Bullet bodies are used unchecked.
void Joint::Simulated::Enter(Joint& joint, World& w, Rigidbody& own, Rigidbody* connected) {
    btRigidBody& a = *own.InWorld()->rigid;
    // Without a connected body the joint holds to Bullet's shared immovable body. Its placement
    // counts as the identity, so the second frame is simply in world coordinates.
    btRigidBody& b = connected ? *connected->InWorld()->rigid : btTypedConstraint::getFixedBody();
    const btTransform placeOfA = PlacementOf(*own.GetTransform());
    const btTransform placeOfB =
        connected ? PlacementOf(*connected->GetTransform()) : btTransform::getIdentity();

    auto simulated = std::make_unique<Simulated>();
    simulated->constraint = MakeConstraint(joint, a, b, placeOfA, placeOfB);
    simulated->own = Ref(&own);
    simulated->connected = Ref(connected);
    // Bullet's flag says whether to disable collisions between the linked bodies, the opposite of
    // the joint's setting.
    w.dynamics.addConstraint(simulated->constraint.get(), !joint.EnablesCollision());
    joint.simulated = std::move(simulated);
    // A sleeping body would not respond to the new constraint until something else woke it.
    a.activate(true);
    if (connected) {
        b.activate(true);
    }
}

void Joint::Simulated::Leave(Joint& joint, World& w) {
    if (joint.simulated) {
        // Bullet's world holds only a bare pointer, so the constraint must be taken out before
        // reset destroys it.
        w.dynamics.removeConstraint(joint.simulated->constraint.get());
        joint.simulated.reset();
    }
}

void Bullet::TryToJoin(World& w, Joint& joint) {
    if (joint.InWorld()) {
        return;
    }
    Rigidbody* own = InWorldOrNull(joint.GetComponent<Rigidbody>());
    // A connected body that has been destroyed leaves the joint out, rather than holding it to the world.
    const bool hasConnected = joint.ConnectedBody().Id() != ObjectId();
    Rigidbody* connected = InWorldOrNull(joint.ConnectedBody());
    // No connected body at all means a joint to the world; one that is set but not in the world
    // means waiting. A body is not joined to itself.
    if (own && (connected || !hasConnected) && connected != own) {
        Joint::Simulated::Enter(joint, w, *own, connected);
    }
}

// Compares the bodies recorded on entry, since the joint's connected body may have been changed
// since. The joints stay in enabledJoints, so JoinWaitingJoints can bring them back.
void Bullet::DropJointsOf(World& w, Ref<Rigidbody> body) {
    for (const Ref<Joint> joint : *enabledJoints) {
        const Joint::Simulated* simulated = joint->InWorld();
        if (simulated && (simulated->own == body || simulated->connected == body)) {
            Joint::Simulated::Leave(*joint, w);
        }
    }
}

// A joint between two bodies enters with whichever comes last; TryToJoin passes over those already
// in or still lacking a body.
void Bullet::JoinWaitingJoints(World& w, Ref<Rigidbody> body) {
    for (const Ref<Joint> joint : *enabledJoints) {
        if (joint->GetObject() == body->GetObject() || joint->ConnectedBody() == body) {
            TryToJoin(w, *joint);
        }
    }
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
        // Leaving comes first because TryToJoin ignores a joint that is still in the world. The
        // new constraint takes the current pose as its zero.
        Joint::Simulated::Leave(joint, **world);
        TryToJoin(**world, joint);
    }
}

}  // namespace Engine
