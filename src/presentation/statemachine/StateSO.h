#pragma once

#include <memory>
#include <vector>

#include "core/persistence/SerializableScriptableObject.h"
#include "engine/object/Payload.h"
#include "presentation/statemachine/StateMachineState.h"

namespace VantorGames::EditableStateMachine {

class TransitionSO;

/// A state of the machine authored as an asset: a subclass says what happens on entry, on each frame and on
/// exit, and the asset lists the transitions that leave it. Every reference to the asset shares one built
/// state.
class StateSO : public SerializableScriptableObject {
public:
    using Machine = StateMachine::StateMachine;

    static void Describe(Engine::Type<StateSO>& type);

    /// Built on the first request, with the transitions of the listed assets. The state is kept before its
    /// transitions are built, so a transition that leads back here finds this same state.
    virtual std::shared_ptr<Machine::State> State();

    /// Takes the references that the state needs at run time, testing the kind of each. A controller hands
    /// them over once, as it wakes.
    virtual void SetupState(const Engine::Payload& parameters) = 0;
    virtual void StateEnable() = 0;
    /// Once a frame while the state is current and its machine runs.
    virtual void StateUpdate() = 0;
    virtual void StateDisable() = 0;

protected:
    StateSO() = default;

    /// For a state that hands its references on to its transitions.
    const std::vector<Engine::Ref<TransitionSO>>& Transitions() const { return transitions; }

private:
    std::vector<Engine::Ref<TransitionSO>> transitions;
    std::shared_ptr<Machine::State> state;
};

}  // namespace VantorGames::EditableStateMachine
