/*
 * Passes a body's settings, velocities and pushes on to the physics world while it has a simulated
 * counterpart there. Enabling and disabling ask the world to add or remove the body, and the
 * simulated pointer decides which way each call goes. Outside the world, velocities are kept in
 * fields, while position and rotation go through the transform in either case.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/Type.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("mass", &Rigidbody::mass);
    type.Field("isKinematic", &Rigidbody::isKinematic);
    type.Field("useGravity", &Rigidbody::useGravity);
    type.Field("drag", &Rigidbody::drag);
    type.Field("angularDrag", &Rigidbody::angularDrag);
}

void Rigidbody::SetKinematic(bool value) {
    // Stored before Configure is called, which gets nothing but the body itself to read the new
    // value from.
    isKinematic = value;
    if (simulated) {
        PhysicsWorld::Configure(*this);
    }
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (simulated) {
        PhysicsWorld::Configure(*this);
    }
}

Vector3 Rigidbody::Velocity() const {
    // The field holds only the last value set, so in the world the answer has to come from the
    // simulation.
    return simulated ? PhysicsWorld::Velocity(*this) : velocity;
}

void Rigidbody::SetVelocity(Vector3 value) {
    velocity = value;
    if (simulated) {
        PhysicsWorld::SetVelocity(*this, value);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    return simulated ? PhysicsWorld::AngularVelocity(*this) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    angularVelocity = value;
    if (simulated) {
        PhysicsWorld::SetAngularVelocity(*this, value);
    }
}

Vector3 Rigidbody::Position() const {
    return GetTransform()->Position();
}

void Rigidbody::SetPosition(Vector3 value) {
    GetTransform()->SetPosition(value);
}

Quaternion Rigidbody::Rotation() const {
    return GetTransform()->Rotation();
}

void Rigidbody::SetRotation(Quaternion value) {
    GetTransform()->SetRotation(value);
}

// Unlike a velocity, a push given outside the world is dropped, not saved for later.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (simulated) {
        // With no point given, the push acts at the centre.
        PhysicsWorld::Push(*this, force, std::nullopt, mode);
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (simulated) {
        PhysicsWorld::Push(*this, force, position, mode);
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (simulated) {
        PhysicsWorld::Turn(*this, torque, mode);
    }
}

bool Rigidbody::IsSleeping() const {
    // A body outside the world counts as awake.
    return simulated && PhysicsWorld::IsSleeping(*this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::AddBody(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::RemoveBody(*this);
}

void Rigidbody::OnParentChanged() {
    PhysicsWorld::BodyMoved(*this);
}

}  // namespace Engine
