#pragma once

#include <vector>

#include "engine/object/CallbackList.h"
#include "presentation/statemachine/behaviour/StateBehaviour.h"
#include "presentation/statemachine/behaviour/StateEvent.h"

namespace VantorGames::StateMachineBehaviour {

/// One state of a character's state machine, placed as a component: a behaviour, and the triggers that
/// lead on to other states. Its triggers are heard for as long as it lives; only the machine decides whether
/// a state that is not current may move on.
class State : public Engine::Component {
public:
    /// One way out of a state: when its trigger fires, the state asks to go to the new state.
    struct EventTriggerTransition : Engine::Record {
        static void Describe(Engine::Type<EventTriggerTransition>& type);

        /// Hooks the trigger, to call `callback` with the new state when it fires.
        void Subscribe(Engine::Listener<Engine::Ref<State>> callback);
        void OnTriggered();
        /// Unhooks the trigger; the callback is kept.
        void UnSub();

        Engine::Ref<StateEvent> Event;
        Engine::Ref<State> NewState;
        Engine::Listener<Engine::Ref<State>> callback;
    };

    static void Describe(Engine::Type<State>& type);

    Engine::Ref<StateBehaviour> Behaviour() const { return behaviour; }
    const std::vector<EventTriggerTransition>& TriggerTransitions() const { return triggerTransitions; }

    void EnterState();
    void LeaveState();
    void OnEventCallback(Engine::Ref<State> newState);

    /// Raised with the state that one of this state's triggers leads to.
    Engine::CallbackList<Engine::Ref<State>> ChangeState;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Engine::Ref<StateBehaviour> behaviour;
    /// Hooked from wake to destruction, so the list stays as content made it.
    std::vector<EventTriggerTransition> triggerTransitions;
};

}  // namespace VantorGames::StateMachineBehaviour
