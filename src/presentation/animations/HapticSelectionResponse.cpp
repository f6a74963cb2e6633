/*
 * Plays the authored haptic type on an unforced selection.
 */
#include "presentation/animations/HapticSelectionResponse.h"

#include "engine/content/Type.h"
#include "shell/haptics/HapticManager.h"

using namespace Engine;

void HapticSelectionResponse::Describe(Type<HapticSelectionResponse>& type) {
    type.Field("hapticType", &HapticSelectionResponse::hapticType);
    type.Operation("Select", &HapticSelectionResponse::Select);
    type.Operation("Deselect", &HapticSelectionResponse::Deselect);
}

void HapticSelectionResponse::Select(bool isForceSelect) {
    // A forced selection returns before the haptic manager is reached, so restoring a saved choice
    // stays silent while a tap vibrates.
    if (isForceSelect) {
        return;
    }
    HapticManager::TryPlayFlashHaptic(hapticType);
}
