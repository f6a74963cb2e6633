/*
 * Declares a behaviour that holds a character still; it tracks nothing between updates, and its
 * members are only settings that the update reads.
 */
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "presentation/motion/ForceBasedCharacterController.h"
#include "presentation/statemachine/behaviour/StateBehaviour.h"

namespace VantorGames::StateMachineBehaviour {

/// Keeps the character standing still.
class Idle : public StateBehaviour {
public:
    static void Describe(Engine::Type<Idle>& type);

    void UpdateBehaviour() override;

private:
    Engine::Ref<ForceBasedCharacterController> characterController;
    // May be empty: the character is then still held, without a blend value.
    Engine::Ref<Engine::Animator> animator;
    std::string MovingBlendKey = "MovingBlendKey";
};

}  // namespace VantorGames::StateMachineBehaviour
