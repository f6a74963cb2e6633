#pragma once

#include <string>

#include "engine/object/CallbackList.h"
#include "engine/physics/Collider.h"
#include "presentation/motion/TriggerEvent.h"

namespace VantorGames::StateMachineBehaviour {

/// Something that happens in the scene and may move a character's state machine on: the base of the
/// triggers that states list in their transitions. It fires whenever its source does, whether or not its
/// state is current.
class StateEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<StateEvent>& type);

    /// Its state has become current.
    virtual void EnableTrigger() {}
    /// Its state is no longer current.
    virtual void DisableTrigger() {}

    void Trigger() { Triggered.Invoke(); }

    Engine::CallbackList<> Triggered;
};

/// Fires when a collider of the given tag, or any collider without one, enters a trigger volume.
class EnterTrigger : public StateEvent {
public:
    static void Describe(Engine::Type<EnterTrigger>& type);

    void TriggerEntered(Engine::Ref<Engine::Collider> collider);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Engine::Ref<TriggerEvent> trigger;
    std::string tagCompare;
};

/// Fires when a collider of the given tag, or any collider without one, leaves a trigger volume.
class ExitTrigger : public StateEvent {
public:
    static void Describe(Engine::Type<ExitTrigger>& type);

    void TriggerExited(Engine::Ref<Engine::Collider> collider);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Engine::Ref<TriggerEvent> trigger;
    std::string tagCompare;
};

/// Fires a while after its state became current. It goes on counting when the state is left, and starts
/// over when the state is entered again.
class WaitTrigger : public StateEvent {
public:
    static void Describe(Engine::Type<WaitTrigger>& type);

    void EnableTrigger() override;

private:
    float time = 1;  ///< Seconds of game time.
};

}  // namespace VantorGames::StateMachineBehaviour
