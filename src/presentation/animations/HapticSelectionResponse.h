#pragma once

#include "core/gui/ISelectionResponse.h"
#include "engine/scene/Component.h"
#include "shell/haptics/HapticTypes.h"

/// Vibrates when the player selects something. A choice that code restores makes no vibration.
class HapticSelectionResponse : public Engine::Component, public ISelectionResponse {
public:
    static void Describe(Engine::Type<HapticSelectionResponse>& type);

    void Select(bool isForceSelect) override;
    void Deselect() override {}

private:
    HapticTypes hapticType = HapticTypes::Selection;
};
