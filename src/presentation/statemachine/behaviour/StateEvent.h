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

/// Fires when a collider of the given tag, or any collider without one, is reported by a trigger volume's
/// relay. The kinds differ only in which of the relay's reports they hear.
class TriggerVolumeEvent : public StateEvent {
public:
    static void Describe(Engine::Type<TriggerVolumeEvent>& type);

protected:
    void OnWake() override;
    void OnDestroy() override;

    /// The report of the relay that it hears.
    virtual TriggerEvent::Event& Report(TriggerEvent& relay) const = 0;
    void Heard(Engine::Ref<Engine::Collider> collider);

private:
    Engine::Ref<TriggerEvent> trigger;
    std::string tagCompare;
};

/// Fires when a collider of the given tag, or any collider without one, enters a trigger volume.
class EnterTrigger : public TriggerVolumeEvent {
public:
    void TriggerEntered(Engine::Ref<Engine::Collider> collider) { Heard(collider); }

private:
    TriggerEvent::Event& Report(TriggerEvent& relay) const override { return relay.OnTriggerEnteredEvent; }
};

/// Fires when a collider of the given tag, or any collider without one, leaves a trigger volume.
class ExitTrigger : public TriggerVolumeEvent {
public:
    void TriggerExited(Engine::Ref<Engine::Collider> collider) { Heard(collider); }

private:
    TriggerEvent::Event& Report(TriggerEvent& relay) const override { return relay.OnTriggerExitedEvent; }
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
