#pragma once

#include <span>

#include "engine/object/Payload.h"
#include "engine/object/Ref.h"

namespace VantorGames::EditableStateMachine {
class TransitionSO;
}

namespace VantorGames::UnpackAnimation {

/// Hands each listed transition its own copy of the references, in list order.
void SetupTransitions(std::span<const Engine::Ref<EditableStateMachine::TransitionSO>> transitions,
                      const Engine::Payload& parameters);

}  // namespace VantorGames::UnpackAnimation
