#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ParentConstraint.h"

namespace VantorGames {

/// Moves a character's rigid body by forces towards a wanted speed over the ground, and turns it to face
/// where it goes. The body is a separate object that moves on its own; the controller's object, which holds
/// what is seen, follows it.
class ForceBasedCharacterController : public Engine::Component {
public:
    /// Sits on the body's object and names the controller that owns it, for whoever touches the body.
    class Link : public Engine::Component {
    public:
        static void Describe(Engine::Type<Link>& type);

        Engine::Ref<ForceBasedCharacterController> Controller;
    };

    static void Describe(Engine::Type<ForceBasedCharacterController>& type);

    Engine::Ref<Engine::Rigidbody> Body() const { return rb; }
    Engine::Vector3 TargetXZVelocity() const { return targetXZVelocity; }
    float CurrentAdaptiveForceMultiplier() const { return currentAdaptiveForceMultiplier; }

    /// The wanted motion, of which only the part along the ground counts; its length scales `speed`.
    void SetMoveDirection(Engine::Vector3 moveVector);
    /// Faces the body along the ground towards where the rotation points.
    void SetRotation(Engine::Quaternion rotation);
    /// Whether there is ground just under the controller's object.
    bool OnGround() const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPhysicsStep() override;
    void Push(Engine::Vector3 groundVelocity, float stepSeconds);
    void TurnTowardsMotion(float stepSeconds);
    void SetBodyActive(bool active);

    Engine::Ref<Engine::Rigidbody> rb;
    float speed = 10;
    float adaptiveForceMultiplierMax = 5;
    float adaptiveForceIncreaseSpeed = 2;  ///< A factor a second.
    float rotationSpeed = 360;             ///< Degrees a second.
    float currentAdaptiveForceMultiplier = 1;
    Engine::Vector3 targetXZVelocity;
    Engine::Ref<Engine::ParentConstraint> constraint;
};

}  // namespace VantorGames
