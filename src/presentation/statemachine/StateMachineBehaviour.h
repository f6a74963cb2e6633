#pragma once

#include "engine/object/Listener.h"
#include "engine/object/Object.h"
#include "presentation/statemachine/StateMachine.h"

namespace VantorGames::StateMachine {

/// What a state does while it is current. The base only keeps whether it is enabled.
class StateMachine::Behaviour : public Engine::Record {
public:
    bool Enabled() const { return enabled; }

    /// As its state starts.
    virtual void Enable();
    /// As its state stops.
    virtual void Disable();
    /// On every update of its state.
    virtual void Update();

private:
    bool enabled = false;
};

/// A behaviour made of three optional calls.
class StateMachine::ActionBehaviour : public StateMachine::Behaviour {
public:
    ActionBehaviour() = default;
    ActionBehaviour(Engine::Listener<> onEnable, Engine::Listener<> onDisable, Engine::Listener<> onUpdate);

    const Engine::Listener<>& OnEnable() const { return onEnable; }
    void SetOnEnable(Engine::Listener<> value) { onEnable = std::move(value); }
    const Engine::Listener<>& OnDisable() const { return onDisable; }
    void SetOnDisable(Engine::Listener<> value) { onDisable = std::move(value); }
    const Engine::Listener<>& OnUpdate() const { return onUpdate; }
    void SetOnUpdate(Engine::Listener<> value) { onUpdate = std::move(value); }

    void Enable() override;
    void Disable() override;
    /// Calls onUpdate even while disabled: a stopped state that is still current goes on being updated.
    void Update() override;

private:
    Engine::Listener<> onEnable;
    Engine::Listener<> onDisable;
    Engine::Listener<> onUpdate;
};

}  // namespace VantorGames::StateMachine
