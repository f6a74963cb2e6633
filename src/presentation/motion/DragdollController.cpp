/*
 * Eleven body references, set from content or found through the animator's bones, are handled as
 * one list that the pushing, removing and switching methods walk. Enabling and disabling the
 * component drive the same switch in opposite directions. Empty references are passed over
 * throughout, so a figure with only some of its limbs fitted works too.
 */
#include "presentation/motion/DragdollController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joints.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace VantorGames {

void DragdollController::Describe(Type<DragdollController>& type) {
    type.Field("pelvis", &DragdollController::pelvis);
    type.Field("lHip", &DragdollController::lHip);
    type.Field("lKnee", &DragdollController::lKnee);
    type.Field("rHip", &DragdollController::rHip);
    type.Field("rKnee", &DragdollController::rKnee);
    type.Field("lArm", &DragdollController::lArm);
    type.Field("lElbow", &DragdollController::lElbow);
    type.Field("rArm", &DragdollController::rArm);
    type.Field("rElbow", &DragdollController::rElbow);
    type.Field("mSpine", &DragdollController::mSpine);
    type.Field("head", &DragdollController::head);
    type.Operation("AutoDetect", &DragdollController::AutoDetect);
    type.Operation("ClearRagdoll", &DragdollController::ClearRagdoll);
    type.Operation("DestroyAllRigidbody", &DragdollController::DestroyAllRigidbody);
}

// Built afresh from the fields on each call, so a change to a field shows in the next walk and
// changes to the returned list do not reach the fields. Empty fields are included, which is why
// callers test each entry.
std::vector<Ref<Rigidbody>> DragdollController::Bodies() const {
    return {pelvis, lHip, lKnee, rHip, rKnee, lArm, lElbow, rArm, rElbow, mSpine, head};
}

void DragdollController::AddForce(Vector3 force, Vector3 position, float falloff, ForceMode mode) {
    for (const Ref<Rigidbody>& body : Bodies()) {
        if (body) {
            // A push that falls off within no distance reaches no one, where the plain share would be no
            // number for a body at the very point.
            const float weight =
                falloff > 0 ? std::clamp(1 - glm::distance(body->Position(), position) / falloff, 0.0f, 1.0f)
                            : 0.0f;
            // The force acts at the shared point and not at the body's own position, so it can
            // turn a limb as well as move it.
            body->AddForceAtPosition(force * weight, position, mode);
        }
    }
}

// Without an animator the fields keep what they held; with one, all eleven are overwritten,
// including those set by hand.
void DragdollController::AutoDetect() {
    const Ref<Animator> animator = GetComponentInChildren<Animator>(Search::IncludeInactive);
    if (!animator) {
        return;
    }
    const auto bodyOn = [&animator](HumanBodyBones bone) -> Ref<Rigidbody> {
        const Ref<Transform> transform = animator->GetBoneTransform(bone);
        return transform ? transform->GetComponent<Rigidbody>() : nullptr;
    };
    pelvis = bodyOn(HumanBodyBones::Hips);
    lHip = bodyOn(HumanBodyBones::LeftUpperLeg);
    lKnee = bodyOn(HumanBodyBones::LeftLowerLeg);
    rHip = bodyOn(HumanBodyBones::RightUpperLeg);
    rKnee = bodyOn(HumanBodyBones::RightLowerLeg);
    lArm = bodyOn(HumanBodyBones::LeftUpperArm);
    lElbow = bodyOn(HumanBodyBones::LeftLowerArm);
    rArm = bodyOn(HumanBodyBones::RightUpperArm);
    rElbow = bodyOn(HumanBodyBones::RightLowerArm);
    mSpine = bodyOn(HumanBodyBones::Chest);
    head = bodyOn(HumanBodyBones::Head);
}

void DragdollController::ClearRagdoll() {
    for (const Ref<Rigidbody>& body : Bodies()) {
        if (body) {
            // The collider and the joint are looked up through the body, so the body has to go
            // last.
            DestroyNow(body->GetComponent<Collider>());
            DestroyNow(body->GetComponent<CharacterJoint>());
            DestroyNow(body);
        }
    }
}

void DragdollController::DestroyAllRigidbody() {
    for (const Ref<Rigidbody>& body : Bodies()) {
        if (body) {
            DestroyNow(body->GetComponent<CharacterJoint>());
            DestroyNow(body);
        }
    }
}

void DragdollController::OnEnable() {
    SetSimulated(true);
}

void DragdollController::OnDisable() {
    SetSimulated(false);
}

void DragdollController::SetSimulated(bool simulated) {
    for (const Ref<Rigidbody>& body : Bodies()) {
        if (body) {
            // A kinematic body is not moved by forces or gravity, so the limbs stay under the
            // control of whatever else poses them.
            body->SetKinematic(!simulated);
            if (const Ref<Collider> collider = body->GetComponent<Collider>()) {
                collider->SetEnabled(simulated);
            }
        }
    }
}

}  // namespace VantorGames
