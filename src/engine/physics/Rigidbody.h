#pragma once

#include <memory>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How a push is taken. A force and an acceleration act over the next step of the world; an impulse and a
/// velocity change act at once. The mass counts for a force and an impulse only.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Hands its object to the physics world, which moves it by forces, gravity and contacts with other solids.
/// Its colliders are those on its own object and below it, up to the next body down; triggers among them
/// report contacts but push nothing.
///
/// A kinematic body goes where its transform is put and pushes others out of its way; the world moves any
/// other body and writes where it got to into the transform after each step. A transform that code sets on
/// a moving body is taken as a teleport, velocities kept.
///
/// The world exists while at least one body is enabled, so a game without bodies pays nothing for them.
class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// How much of its velocity it loses each second, as a fraction; 0 loses none.
    float Drag() const { return drag; }
    float AngularDrag() const { return angularDrag; }

    /// In units a second.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 value);
    /// About its axes through the centre, in radians a second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 value);

    /// Its place in the world, which is its transform's between steps.
    Vector3 Position() const;
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);

    /// At its centre, which is its object's origin.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// At a point in the world, which turns it as well.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// A body at rest for a while sleeps until something touches or pushes it.
    bool IsSleeping() const;

    /// What the world keeps of it while it is enabled; none otherwise.
    struct Simulated;
    Simulated* InWorld() const { return simulated.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    friend struct Simulated;

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    /// Velocities set while it is out of the world, taken along when it enters.
    Vector3 velocity;
    Vector3 angularVelocity;

    std::unique_ptr<Simulated> simulated;
};

}  // namespace Engine
