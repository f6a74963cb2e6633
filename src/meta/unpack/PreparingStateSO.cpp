/*
 * Takes the controller from the first parameter and passes it on to the transitions, then on entry
 * tells it to start opening a sub-pack. Without a controller both steps are skipped.
 */
#include "meta/unpack/PreparingStateSO.h"

#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/TransitionSetup.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void PreparingStateSO::SetupState(const Payload& parameters) {
    controller = parameters.TryGet<OpenPackAnimationSM>(0);
    if (controller) {
        SetupTransitions(Transitions(), {controller});
    }
}

void PreparingStateSO::StateEnable() {
    if (HasSetup()) {
        controller->StartOpenSubPack();
    }
}

}  // namespace VantorGames::UnpackAnimation
