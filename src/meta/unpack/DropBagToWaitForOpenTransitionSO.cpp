#include "meta/unpack/DropBagToWaitForOpenTransitionSO.h"

#include "engine/routines/Time.h"
#include "meta/unpack/OpenPackAnimationSM.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void DropBagToWaitForOpenTransitionSO::DropBagEvent::Enable() {
    Event::Enable();
    elapsedTime = 0;
}

void DropBagToWaitForOpenTransitionSO::DropBagEvent::Update() {
    if (Enabled() && CheckCondition()) {
        Trigger();
    }
}

bool DropBagToWaitForOpenTransitionSO::DropBagEvent::CheckCondition() {
    if (!controller) {
        return false;
    }
    elapsedTime += Time::Delta();
    const auto info = controller->CurrentSubPackInfo();
    return elapsedTime >= dropBagTime && info && info->cardPlace == CardPlace::NormalPack;
}

void DropBagToWaitForOpenTransitionSO::SetupTransition(const Payload& parameters) {
    if (const auto controller = parameters.TryGet<OpenPackAnimationSM>(0)) {
        event->SetController(controller);
        event->SetDropBagTime(static_cast<float>(parameters[1].TryGetNumber().value_or(0)));
    }
}

}  // namespace VantorGames::UnpackAnimation
