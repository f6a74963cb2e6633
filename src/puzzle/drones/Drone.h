#pragma once

#include "engine/animation/Animator.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "puzzle/PuzzleTypes.h"

namespace Carrowind {

class Box;

/// A drone of a shape in the tray: it grabs the box under it on a drop and carries it to a truck or the dock,
/// then flies off and goes back to the drone pool. A normal drone takes a box of any colour.
class Drone : public Engine::Component {
public:
    static constexpr float flyingFanSpeed = 3;

    static void Describe(Engine::Type<Drone>& type);

    /// May this drone take a box? `inputs[0]` is the box's ColorType.
    virtual bool ValidateDrone(const Engine::Payload& inputs) const;

    Engine::Ref<Box> HoldingBox() const { return holdingBox; }
    /// None is ignored: a drone's box is replaced, never cleared, through here.
    void SetHoldingBox(Engine::Ref<Box> value);
    Carrowind::DroneType DroneType() const { return droneType; }
    float FanRotationSpeed() const { return fanRotationSpeed; }

    /// The propellers spin up to full speed, or down to rest, in a second.
    void StartFly();
    void StopFly();

    /// The held box becomes the drone's child where it stands, and DroneEventCode::OnCompleteGrab is raised.
    void AnimateGrab();

    /// Leaves its parent for the drone pool's object, keeping its place, and rises to `height` above the main
    /// camera in 2 s, then goes back to the pool.
    void FlyAway(float height);

    /// Leaves the drone with nothing of its own pending: propellers at rest, and no box. A box it still
    /// carries goes back to the box pool rather than into the drone pool with it. The drone pool calls it on
    /// every drone that comes back, before it stops the drone's tweens.
    void ClearForPool();

protected:
    void OnDestroy() override;

private:
    void TweenFan(float to);
    Engine::Tween FanTween(float to);
    void SetFanRotationSpeed(float value);
    void ReturnToPool();

    Engine::Ref<Box> holdingBox;
    Engine::Ref<Engine::Animator> fan;  ///< Spins the rotors at its float "rotateSpeed".
    Carrowind::DroneType droneType = Carrowind::DroneType::NORMAL;
    float fanRotationSpeed = 0;
    /// The drone's running spin or fly-away, stopped before the next one starts.
    Engine::TweenSequence sequence;
};

}  // namespace Carrowind
