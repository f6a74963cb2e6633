/*
 * Feeds the shared joystick's drag to the character controller on each physics step, and its
 * length to the animator if there is one. Waking first puts the controller in charge and switches
 * the ragdoll off.
 */
#include "presentation/motion/gameloop/JoystickCharacterControl.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::Template {

void JoystickCharacterControl::Describe(Type<JoystickCharacterControl>& type) {
    type.Field("input", &JoystickCharacterControl::input);
    type.Field("characterController", &JoystickCharacterControl::characterController);
    type.Field("dragdollController", &JoystickCharacterControl::dragdollController);
    type.Field("animator", &JoystickCharacterControl::animator);
    type.Field("movingBlendKey", &JoystickCharacterControl::movingBlendKey);
}

void JoystickCharacterControl::OnWake() {
    characterController->SetEnabled(true);
    // A character may have no ragdoll and no animation.
    if (dragdollController) {
        dragdollController->SetEnabled(false);
    }
    if (animator) {
        animator->SetEnabled(true);
    }
}

void JoystickCharacterControl::OnPhysicsStep() {
    // Told once, when it woke, of what it lacks.
    if (!input || !characterController) {
        return;
    }
    const Vector3 drag = input->NormalizedDrag();
    // Screen y becomes world z: a drag of (0, 0.5) gives the direction (0, 0, 0.5). Without a drag
    // the direction is zero, and it is still sent, replacing the last one.
    characterController->SetMoveDirection({drag.x, 0, drag.y});
    if (animator) {
        // Runs from 0 to 1 while the joystick data clamps, and can go above 1 when it doesn't.
        animator->SetFloat(movingBlendKey, glm::length(drag));
    }
}

}  // namespace VantorGames::Template
