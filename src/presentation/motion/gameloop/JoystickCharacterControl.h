#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "presentation/motion/DragdollController.h"
#include "presentation/motion/ForceBasedCharacterController.h"
#include "presentation/motion/VirtualJoyStickSharedData.h"

namespace VantorGames::Template {

/// Drives a force-based character by an on-screen joystick: dragging up the screen walks it forward.
class JoystickCharacterControl : public Engine::Component {
public:
    static void Describe(Engine::Type<JoystickCharacterControl>& type);

protected:
    /// Puts the character on its feet: the controller on, the ragdoll off.
    void OnWake() override;

private:
    void OnPhysicsStep() override;

    Engine::Ref<VirtualJoyStickSharedData> input;
    Engine::Ref<ForceBasedCharacterController> characterController;
    Engine::Ref<DragdollController> dragdollController;
    Engine::Ref<Engine::Animator> animator;
    std::string movingBlendKey = "MovingBlendKey";
};

}  // namespace VantorGames::Template
