#pragma once

#include "engine/object/Payload.h"
#include "presentation/statemachine/StateMachineEvent.h"

namespace VantorGames::UnpackAnimation {

class OpenPackAnimationSM;
class SubPackInfo;

/// Fires once a bag has had its drop time, counted from the first update after its state starts, when the
/// current sub-pack is of the kind that the transition leads on from.
class BagDropTimeEvent : public StateMachine::StateMachine::Event {
public:
    /// [controller, drop time]; nothing unless the first is the controller.
    void Setup(const Engine::Payload& parameters);

    void Enable() override;
    void Update() override;

protected:
    Engine::Ref<OpenPackAnimationSM> Controller() const { return controller; }
    /// Whether this update's time counts: only with a controller.
    virtual bool IsCounting() const;
    virtual bool IsOfKind(const SubPackInfo& info) const = 0;

private:
    /// Counts this frame's time first.
    bool CheckCondition();

    Engine::Ref<OpenPackAnimationSM> controller;
    float dropBagTime = 0;  ///< Seconds of game time.
    float elapsedTime = 0;
};

}  // namespace VantorGames::UnpackAnimation
