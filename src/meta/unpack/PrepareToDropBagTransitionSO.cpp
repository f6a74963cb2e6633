#include "meta/unpack/PrepareToDropBagTransitionSO.h"

#include "meta/unpack/OpenPackAnimationSM.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void PrepareToDropBagTransitionSO::PrepareToDropBagEvent::Update() {
    if (Enabled() && CheckCondition()) {
        Trigger();
    }
}

bool PrepareToDropBagTransitionSO::PrepareToDropBagEvent::CheckCondition() const {
    const auto info = controller ? controller->CurrentSubPackInfo() : nullptr;
    return info && info->cardPlace != CardPlace::NonPack;
}

void PrepareToDropBagTransitionSO::SetupTransition(const Payload& parameters) {
    if (const auto controller = parameters.TryGet<OpenPackAnimationSM>(0)) {
        event->SetController(controller);
    }
}

}  // namespace VantorGames::UnpackAnimation
