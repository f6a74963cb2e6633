/*
 * Builds the run-time state behind a state asset on the first request and hands out the same one
 * afterwards. The state's behaviour calls back into this asset's StateEnable, StateDisable and
 * StateUpdate, while each listed transition asset supplies its own transition.
 */
#include "presentation/statemachine/StateSO.h"

#include "engine/content/Type.h"
#include "presentation/statemachine/StateMachineBehaviour.h"
#include "presentation/statemachine/TransitionSO.h"

using namespace Engine;

namespace VantorGames::EditableStateMachine {

void StateSO::Describe(Type<StateSO>& type) {
    type.Base<SerializableScriptableObject>();
    type.Field("transitions", &StateSO::transitions);
}

std::shared_ptr<StateSO::Machine::State> StateSO::State() {
    if (state) {
        return state;
    }

    state = std::make_shared<Machine::State>(std::make_shared<Machine::ActionBehaviour>(
        Listener<>(this, &StateSO::StateEnable), Listener<>(this, &StateSO::StateDisable),
        Listener<>(this, &StateSO::StateUpdate)));

    std::vector<std::shared_ptr<Machine::State::Transition>> built;
    for (const Ref<TransitionSO> asset : transitions) {
        // A transition asset that builds nothing would leave a hole that no state can start with.
        if (const auto transition = asset ? asset->Transition() : nullptr) {
            built.push_back(transition);
        }
    }
    // Attached last: if A leads to B and B back to A, the transition in B can receive A's state
    // while its list is still empty, which is enough, as it needs only the pointer.
    state->SetTransitions(std::move(built));
    return state;
}

}  // namespace VantorGames::EditableStateMachine
