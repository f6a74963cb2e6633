#pragma once

#include "presentation/statemachine/StateSO.h"

namespace VantorGames::UnpackAnimation {

class OpenPackAnimationSM;

/// The first state of each sub-pack: it moves the opening on to the next one, and its transitions pick the
/// way by the sub-pack's kind.
class PreparingStateSO : public EditableStateMachine::StateSO {
public:
    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    void StateUpdate() override {}
    void StateDisable() override {}

    virtual bool HasSetup() const { return static_cast<bool>(controller); }

private:
    Engine::Ref<OpenPackAnimationSM> controller;
};

}  // namespace VantorGames::UnpackAnimation
