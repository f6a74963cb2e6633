#include "meta/unpack/DropBagToOfferBagTransitionSO.h"

#include "engine/routines/Time.h"
#include "meta/unpack/OpenPackAnimationSM.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void DropBagToOfferBagTransitionSO::DropBagEvent::Enable() {
    Event::Enable();
    elapsedTime = 0;
}

void DropBagToOfferBagTransitionSO::DropBagEvent::Update() {
    if (Enabled() && CheckCondition()) {
        Trigger();
    }
}

bool DropBagToOfferBagTransitionSO::DropBagEvent::CheckCondition() {
    // The time counts only for a sub-pack other than the first given pack.
    if (!controller || controller->IsFirstNormalSubPack()) {
        return false;
    }
    elapsedTime += Time::Delta();
    const auto info = controller->CurrentSubPackInfo();
    return elapsedTime >= dropBagTime && info && info->cardPlace == CardPlace::OfferPack;
}

void DropBagToOfferBagTransitionSO::SetupTransition(const Payload& parameters) {
    if (const auto controller = parameters.TryGet<OpenPackAnimationSM>(0)) {
        event->SetController(controller);
        event->SetDropBagTime(static_cast<float>(parameters[1].TryGetNumber().value_or(0)));
    }
}

}  // namespace VantorGames::UnpackAnimation
