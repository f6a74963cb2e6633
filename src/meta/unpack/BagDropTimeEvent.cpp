/*
 * Adds up frame time from each enabling and triggers once the drop time is reached and the current
 * sub-pack passes IsOfKind. With a drop time of 0.5 s and frames of 0.2 s, that is the third
 * update, at 0.6 s.
 */
#include "meta/unpack/BagDropTimeEvent.h"

#include "engine/routines/Time.h"
#include "meta/unpack/OpenPackAnimationSM.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void BagDropTimeEvent::Setup(const Payload& parameters) {
    if (const auto given = parameters.TryGet<OpenPackAnimationSM>(0)) {
        controller = given;
        dropBagTime = static_cast<float>(parameters[1].TryGetNumber().value_or(0));
    }
}

void BagDropTimeEvent::Enable() {
    Event::Enable();
    elapsedTime = 0;
}

void BagDropTimeEvent::Update() {
    if (Enabled() && CheckCondition()) {
        Trigger();
    }
}

bool BagDropTimeEvent::IsCounting() const {
    return static_cast<bool>(controller);
}

bool BagDropTimeEvent::CheckCondition() {
    if (!IsCounting()) {
        // Leaving before the addition keeps the clock still while the event is not counting.
        return false;
    }
    elapsedTime += Time::Delta();
    const auto info = controller->CurrentSubPackInfo();
    return elapsedTime >= dropBagTime && info && IsOfKind(*info);
}

}  // namespace VantorGames::UnpackAnimation
