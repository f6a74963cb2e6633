/*
 * Passes a click on to the listeners of onClick, provided AcceptsClick agrees at that moment.
 */
#include "engine/ui/controls/Button.h"

#include "engine/content/Type.h"

namespace Engine {

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (AcceptsClick()) {
        onClick.Invoke();
    }
}

}  // namespace Engine
