#pragma once

#include "presentation/statemachine/StateSO.h"

namespace VantorGames::UnpackAnimation {

class OpenPackAnimationSM;

/// The last state of an opening: it stops the machine, which reports the opening done. It stays current
/// until the next opening starts the machine again.
class EndStateSO : public EditableStateMachine::StateSO {
public:
    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    void StateUpdate() override {}
    void StateDisable() override {}

private:
    Engine::Ref<OpenPackAnimationSM> controller;
};

}  // namespace VantorGames::UnpackAnimation
