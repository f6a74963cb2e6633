/*
 * Gives the click event its controller from slot 0 of the payload; with none there, the event
 * stays as it was.
 */
#include "meta/unpack/WaitForOpenToFlyingCardTransitionSO.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void WaitForOpenToFlyingCardTransitionSO::SetupTransition(const Payload& parameters) {
    if (const auto controller = parameters.TryGet<OpenPackAnimationSM>(0)) {
        event->SetController(controller);
    }
}

}  // namespace VantorGames::UnpackAnimation
