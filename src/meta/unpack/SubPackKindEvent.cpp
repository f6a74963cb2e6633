/*
 * Looks at the controller's current sub-pack on each update while enabled, and triggers when the
 * derived IsOfKind accepts it. A missing controller or sub-pack never triggers, and Setup without
 * a controller keeps the earlier one.
 */
#include "meta/unpack/SubPackKindEvent.h"

#include "meta/unpack/OpenPackAnimationSM.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation {

void SubPackKindEvent::Setup(const Payload& parameters) {
    if (const auto found = parameters.TryGet<OpenPackAnimationSM>(0)) {
        controller = found;
    }
}

void SubPackKindEvent::Update() {
    if (Enabled() && CheckCondition()) {
        Trigger();
    }
}

bool SubPackKindEvent::CheckCondition() const {
    const auto info = controller ? controller->CurrentSubPackInfo() : nullptr;
    return info && IsOfKind(*info);
}

}  // namespace VantorGames::UnpackAnimation
