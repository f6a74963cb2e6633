#pragma once

#include <span>

#include "engine/object/Payload.h"
#include "engine/object/Ref.h"

namespace VantorGames::EditableStateMachine {
class TransitionSO;
}

namespace VantorGames::UnpackAnimation {

/// Hands each listed transition the references, in list order; each has them read-only, so none can change
/// them for the next.
void SetupTransitions(std::span<const Engine::Ref<EditableStateMachine::TransitionSO>> transitions,
                      const Engine::Payload& parameters);

}  // namespace VantorGames::UnpackAnimation
