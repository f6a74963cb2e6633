#pragma once

#include <optional>

#include "engine/physics/Joints.h"

namespace Engine {

/// The one physics world and what it keeps of the colliders, bodies and joints in it. It exists while a body
/// is enabled; without one every call here returns at once, so a game without bodies pays nothing. For the
/// physics components' own use: game code goes through them and through Physics.
class PhysicsWorld {
public:
    static bool Exists();
    /// Brings the world up to date with the transforms, advances it by exactly that much game time, writes
    /// where the moving bodies got to into their transforms, and reports the contacts.
    static void Step(float seconds);
    static void SetGravity(Vector3 value);

    // An enabled collider is in the world while there is one.
    static void AddCollider(Collider& collider);
    /// Ends its contacts at once.
    static void RemoveCollider(Collider& collider);
    /// It may have a new body, or have become a trigger or a solid. Changes of its shape or its place are
    /// seen by the next step without being told.
    static void PlaceAgain(Collider& collider);

    static void AddBody(Rigidbody& body);
    /// Ends the contacts of its colliders at once, and takes out the joints that hold it.
    static void RemoveBody(Rigidbody& body);
    /// Its object, or one above it, has a new parent.
    static void BodyMoved(Rigidbody& body);
    /// Takes on its mass, kind, gravity and drag.
    static void Configure(Rigidbody& body);

    // Of a body in the world.
    static Vector3 Velocity(const Rigidbody& body);
    static void SetVelocity(Rigidbody& body, Vector3 value);
    static Vector3 AngularVelocity(const Rigidbody& body);
    static void SetAngularVelocity(Rigidbody& body, Vector3 value);
    /// At `position` in the world, or at its centre.
    static void Push(Rigidbody& body, Vector3 force, std::optional<Vector3> position, ForceMode mode);
    static void Turn(Rigidbody& body, Vector3 torque, ForceMode mode);
    static bool IsSleeping(const Rigidbody& body);

    // An enabled joint holds its bodies whenever both are in the world.
    static void AddJoint(Joint& joint);
    static void RemoveJoint(Joint& joint);
    static void RebuildJoint(Joint& joint);
};

}  // namespace Engine
