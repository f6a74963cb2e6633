#include "meta/unpack/PrepareToCardDropDownTransitionSO.h"

#include "meta/unpack/OpenPackAnimationSM.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void PrepareToCardDropDownTransitionSO::PrepareToCardDropDownEvent::Update() {
    if (Enabled() && CheckCondition()) {
        Trigger();
    }
}

bool PrepareToCardDropDownTransitionSO::PrepareToCardDropDownEvent::CheckCondition() const {
    const auto info = controller ? controller->CurrentSubPackInfo() : nullptr;
    return info && info->cardPlace == CardPlace::NonPack;
}

void PrepareToCardDropDownTransitionSO::SetupTransition(const Payload& parameters) {
    if (const auto controller = parameters.TryGet<OpenPackAnimationSM>(0)) {
        event->SetController(controller);
    }
}

}  // namespace VantorGames::UnpackAnimation
