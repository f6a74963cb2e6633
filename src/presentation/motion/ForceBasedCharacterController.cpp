/*
 * A wanted ground motion is stored by SetMoveDirection and acted on in the physics step: the body
 * is pushed while grounded, then turned, and the force multiplier for the following step is worked
 * out. Waking splits the body off from the controller's object and ties that object back to it
 * with a constraint. From then on the two are switched on and off together, and destroying the
 * controller takes the body along.
 */
#include "presentation/motion/ForceBasedCharacterController.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Time.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace VantorGames {
namespace {

Vector3 AlongGround(Vector3 vector) {
    // Takes out the upward share: with up as (0, 1, 0), (3, 2, 4) becomes (3, 0, 4).
    return vector - glm::dot(vector, Direction::up) * Direction::up;
}

/// The ground probe: a small ball dropped from just above the object's feet.
constexpr float groundProbeRadius = 0.2f;
// The ball's underside starts 0.3 - 0.2 = 0.1 above the feet and ends 0.1 below them, so small
// gaps still count as ground.
constexpr float groundProbeLift = 0.3f;
constexpr float groundProbeReach = 0.2f;

/// Below this squared difference the body moves as wanted.
constexpr float reachedVelocity = 1e-10f;
/// A wanted motion shorter than this leaves the body facing as it is.
constexpr float turningMotion = 0.01f;

}  // namespace

void ForceBasedCharacterController::Link::Describe(Type<Link>& type) {
    type.Field("controller", &Link::Controller);
}

void ForceBasedCharacterController::Describe(Type<ForceBasedCharacterController>& type) {
    type.Field("rb", &ForceBasedCharacterController::rb);
    type.Field("speed", &ForceBasedCharacterController::speed);
    type.Field("adaptiveForceMultiplierMax", &ForceBasedCharacterController::adaptiveForceMultiplierMax);
    type.Field("adaptiveForceIncreaseSpeed", &ForceBasedCharacterController::adaptiveForceIncreaseSpeed);
    type.Field("rotationSpeed", &ForceBasedCharacterController::rotationSpeed);
    type.Operation("SetMoveDirection", &ForceBasedCharacterController::SetMoveDirection);
}

void ForceBasedCharacterController::SetMoveDirection(Vector3 moveVector) {
    targetXZVelocity = AlongGround(moveVector);
}

void ForceBasedCharacterController::SetRotation(Quaternion rotation) {
    // Flattening the forward direction first keeps the body upright when the given rotation looks
    // up or down.
    rb->SetRotation(LookRotation(AlongGround(rotation * Direction::forward), Direction::up));
}

bool ForceBasedCharacterController::OnGround() const {
    const Ref<Transform> own = GetTransform();
    const Ray probe{own->Position() + groundProbeLift * own->Up(), -own->Up()};
    return Physics::SphereCast(probe, groundProbeRadius, groundProbeReach).has_value();
}

void ForceBasedCharacterController::OnWake() {
    const Ref<SceneObject> body = rb->GetObject();
    // The body becomes a sibling. As a child of the controller's object it would be carried along
    // by the very object that follows it.
    body->SetParent(GetObject()->Parent());
    body->AddComponent<Link>()->Controller = this;
    body->SetName(Name() + "_" + body->Name());

    constraint = GetObject()->AddComponent<ParentConstraint>();
    constraint->AddSource(rb->GetTransform(), 1);
}

void ForceBasedCharacterController::OnEnable() {
    // The constraint exists only once OnWake has run, so before that there is nothing to switch.
    if (constraint) {
        constraint->SetEnabled(true);
        SetBodyActive(true);
    }
}

void ForceBasedCharacterController::OnDisable() {
    if (constraint) {
        constraint->SetEnabled(false);
        SetBodyActive(false);
    }
}

void ForceBasedCharacterController::OnDestroy() {
    if (rb) {
        // Being a sibling, the body would outlive the controller's object if it were not destroyed
        // here.
        Destroy(rb->GetObject());
    }
}

void ForceBasedCharacterController::SetBodyActive(bool active) {
    if (const Ref<Collider> collider = rb->GetComponent<Collider>()) {
        collider->SetEnabled(active);
    }
    rb->SetKinematic(!active);
}

void ForceBasedCharacterController::OnPhysicsStep() {
    // Told once, when it woke, that it has no body.
    if (!rb) {
        return;
    }
    const float stepSeconds = Time::Delta();
    const Vector3 groundVelocity = AlongGround(rb->Velocity());
    if (OnGround()) {
        // The push uses the multiplier left by the previous step, as the new one is set below. In
        // the air there is no push, but the body still turns.
        Push(groundVelocity, stepSeconds);
    }

    const Vector3 shortfall = groundVelocity - speed * targetXZVelocity;
    // Made afresh from the step's length each time: the multiplier grows only with long steps.
    currentAdaptiveForceMultiplier =
        glm::dot(shortfall, shortfall) < reachedVelocity
            ? 1
            : std::clamp(stepSeconds * adaptiveForceIncreaseSpeed, 1.0f, adaptiveForceMultiplierMax);

    if (glm::length(targetXZVelocity) > turningMotion) {
        TurnTowardsMotion(stepSeconds);
    }
    // Clears any spin from contacts, so the facing comes from the rotations set here.
    rb->SetAngularVelocity(Vector3());
}

void ForceBasedCharacterController::Push(Vector3 groundVelocity, float stepSeconds) {
    // The force that makes up the whole difference within one step, for a body of mass 1.
    rb->AddForce((speed * targetXZVelocity - groundVelocity) * currentAdaptiveForceMultiplier / stepSeconds,
                 ForceMode::Force);
}

void ForceBasedCharacterController::TurnTowardsMotion(float stepSeconds) {
    const Quaternion facing = LookRotation(targetXZVelocity, Direction::up);
    // At 360 degrees a second, a 0.02 s step turns the body by at most 7.2 degrees.
    rb->SetRotation(RotateTowards(rb->Rotation(), facing, rotationSpeed * stepSeconds));
}

}  // namespace VantorGames
