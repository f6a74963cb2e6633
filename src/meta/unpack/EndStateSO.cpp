/*
 * Ends the opening on entry by stopping the controller's state machine; without a controller from
 * set-up, entering does nothing.
 */
#include "meta/unpack/EndStateSO.h"

#include "meta/unpack/OpenPackAnimationSM.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void EndStateSO::SetupState(const Payload& parameters) {
    controller = parameters.TryGet<OpenPackAnimationSM>(0);
}

void EndStateSO::StateEnable() {
    if (controller) {
        controller->StopStateMachine();
    }
}

}  // namespace VantorGames::UnpackAnimation
