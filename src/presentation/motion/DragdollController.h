#pragma once

#include <vector>

#include "engine/physics/Rigidbody.h"

namespace VantorGames {

/// Switches a figure's eleven limb bodies between a ragdoll that the world moves (enabled) and still,
/// untouchable limbs (disabled), and pushes the ragdoll from a point.
class DragdollController : public Engine::Component {
public:
    static void Describe(Engine::Type<DragdollController>& type);

    Engine::Ref<Engine::Rigidbody> RootRb() const { return pelvis; }
    /// Pelvis, left hip and knee, right hip and knee, left arm and elbow, right arm and elbow, spine, head.
    std::vector<Engine::Ref<Engine::Rigidbody>> Bodies() const;

    /// Pushes each body at `position` with the force scaled down linearly from the full force at the point
    /// to nothing at `falloff` away.
    void AddForce(Engine::Vector3 force, Engine::Vector3 position, float falloff,
                  Engine::ForceMode mode = Engine::ForceMode::Force);
    /// Takes the bodies from the bones of the human figure that the animator on this object, or below it,
    /// plays. A bone without a body leaves its field empty.
    void AutoDetect();
    /// Removes every body with its collider and its joint, at once.
    void ClearRagdoll();
    /// Removes every body with its joint, at once, leaving the colliders.
    void DestroyAllRigidbody();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSimulated(bool simulated);

    Engine::Ref<Engine::Rigidbody> pelvis;
    Engine::Ref<Engine::Rigidbody> lHip;
    Engine::Ref<Engine::Rigidbody> lKnee;
    Engine::Ref<Engine::Rigidbody> rHip;
    Engine::Ref<Engine::Rigidbody> rKnee;
    Engine::Ref<Engine::Rigidbody> lArm;
    Engine::Ref<Engine::Rigidbody> lElbow;
    Engine::Ref<Engine::Rigidbody> rArm;
    Engine::Ref<Engine::Rigidbody> rElbow;
    Engine::Ref<Engine::Rigidbody> mSpine;
    Engine::Ref<Engine::Rigidbody> head;
};

}  // namespace VantorGames
