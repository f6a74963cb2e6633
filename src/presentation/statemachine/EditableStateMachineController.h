#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "presentation/statemachine/StateMachineController.h"

namespace VantorGames::EditableStateMachine {

class StateSO;

/// Runs the state machine over state assets: it hands them their references as it wakes, starts at the first
/// listed state and updates the current state once a frame while it runs.
class EditableStateMachineController : public Engine::Component {
public:
    using Machine = StateMachine::StateMachine;

    static void Describe(Engine::Type<EditableStateMachineController>& type);

    /// Starts again from the first state, stopping the current one. Nothing without states.
    virtual void StartStateMachine();
    /// Only ends the updates: the current state stays current and started, until the next start stops it.
    virtual void StopStateMachine();

    bool IsRunning() const { return isRunning; }

protected:
    /// Sets the states up with no references.
    void OnWake() override;

    const std::vector<Engine::Ref<StateSO>>& States() const { return states; }
    Machine::Controller& StateMachineController() { return stateMachineController; }

private:
    void OnFrame() override;

    std::vector<Engine::Ref<StateSO>> states;  ///< The first is where the machine starts.
    bool isRunning = false;
    Machine::Controller stateMachineController;
};

}  // namespace VantorGames::EditableStateMachine
