/*
 * Flips its state on an accepted click and shows it by activating the checkmark; clicks and code
 * both go through SetOn.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/content/Type.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("checkmark", &Toggle::checkmark);
    type.Field("onValueChanged", &Toggle::onValueChanged);
    type.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (value != std::exchange(isOn, value)) {
        ShowState();
        onValueChanged.Invoke(value);
    }
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (AcceptsClick()) {
        SetOn(!isOn);
    }
}

void Toggle::OnWake() {
    Selectable::OnWake();
    // Shows the starting state directly, because SetOn would return early for an unchanged value.
    ShowState();
}

void Toggle::ShowState() {
    if (checkmark) {
        checkmark->SetActive(isOn);
    }
}

}  // namespace Engine
