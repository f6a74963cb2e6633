#pragma once

#include <memory>

#include "engine/object/Asset.h"
#include "engine/object/Payload.h"
#include "presentation/statemachine/StateMachineState.h"

namespace VantorGames::EditableStateMachine {

class StateSO;

/// A transition of the machine authored as an asset: a subclass makes the event that fires it, and the asset
/// names the state that it leads to.
class TransitionSO : public Engine::Asset {
public:
    using Machine = StateMachine::StateMachine;

    static void Describe(Engine::Type<TransitionSO>& type);

    /// The built transition. The base builds none: a subclass builds it on the first request, with
    /// BuildTransition.
    virtual std::shared_ptr<Machine::State::Transition> Transition() { return transition; }
    /// Takes what the event needs at run time, testing the kind of each reference.
    virtual void SetupTransition(const Engine::Payload& parameters) = 0;

protected:
    TransitionSO() = default;

    /// Builds, on the first call, the transition from the event to the target state's built state, and
    /// keeps it. Throws when no target is set.
    std::shared_ptr<Machine::State::Transition> BuildTransition(std::shared_ptr<Machine::Event> event);

private:
    Engine::Ref<StateSO> targetState;
    std::shared_ptr<Machine::State::Transition> transition;
};

}  // namespace VantorGames::EditableStateMachine
