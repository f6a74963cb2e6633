#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "presentation/motion/ForceBasedCharacterController.h"

namespace VantorGames::StateMachineBehaviour {

/// What the character behaviours share: the way to a point over the navigation mesh, and handing a move to
/// the character and its animator.
namespace CharacterSteering {

/// A move of length `speed` towards the first turn of the way from `from` to `to`. While the agent stands on
/// the mesh, it is warped to `from` first, and a point that the mesh gives no way to gives no move; off the
/// mesh the move heads straight for `to`.
Engine::Vector3 MoveTowards(Engine::NavMeshAgent& agent, Engine::NavMeshPath& path, Engine::Vector3 from,
                            Engine::Vector3 to, float speed);

/// Sets the character's move and the animator's blend parameter to the move's length.
void Apply(Engine::Vector3 move, ForceBasedCharacterController& character,
           const Engine::Ref<Engine::Animator>& animator, const std::string& blendKey);

}  // namespace CharacterSteering
}  // namespace VantorGames::StateMachineBehaviour
