/*
 * Turns a goal point into a move for a character, then hands that move to the character and its
 * animator.
 */
#include "presentation/statemachine/behaviour/CharacterSteering.h"

using namespace Engine;

namespace VantorGames::StateMachineBehaviour::CharacterSteering {

Vector3 MoveTowards(NavMeshAgent& agent, NavMeshPath& path, Vector3 from, Vector3 to, float speed) {
    Vector3 destination = to;
    if (agent.IsOnNavMesh()) {
        agent.Warp(from);
        // The heading is taken from the corner at index 1, so a path with fewer than two corners
        // counts as no way.
        if (!agent.CalculatePath(to, path) || path.Corners().size() < 2) {
            return Vector3();
        }
        destination = path.Corners()[1];
    }
    // From (0, 0, 0) to a corner at (0, 0, 5) with speed 3, the move is (0, 0, 3).
    return Normalized(destination - from) * speed;
}

void Apply(Vector3 move, ForceBasedCharacterController& character, const Ref<Animator>& animator,
           const std::string& blendKey) {
    character.SetMoveDirection(move);
    // The animator only shows the motion; a character may do without one.
    if (animator) {
        animator->SetFloat(blendKey, glm::length(move));
    }
}

}  // namespace VantorGames::StateMachineBehaviour::CharacterSteering
