#pragma once

#include "engine/object/Payload.h"
#include "presentation/statemachine/StateMachineEvent.h"

namespace VantorGames::UnpackAnimation {

class OpenPackAnimationSM;
class SubPackInfo;

/// Fires on the first update in which the current sub-pack is of the kind that the transition leads on from.
class SubPackKindEvent : public StateMachine::StateMachine::Event {
public:
    /// [controller]; nothing unless the first is the controller.
    void Setup(const Engine::Payload& parameters);

    void Update() override;

protected:
    virtual bool IsOfKind(const SubPackInfo& info) const = 0;

private:
    bool CheckCondition() const;

    Engine::Ref<OpenPackAnimationSM> controller;
};

}  // namespace VantorGames::UnpackAnimation
