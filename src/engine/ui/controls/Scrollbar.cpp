/*
 * Holds a value and a handle size to 0..1 and redraws the handle when either is set.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"

namespace Engine {

void Scrollbar::Describe(Type<Scrollbar>& type) {
    type.Base<TrackControl>();
    type.Field("value", &Scrollbar::value);
    type.Field("size", &Scrollbar::size);
    type.Field("onValueChanged", &Scrollbar::onValueChanged);
    type.Operation("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float wanted) {
    const float allowed = Clamp01(wanted);
    // The new value is stored before listeners run, so one that sets the same value again stops
    // here.
    if (allowed != std::exchange(value, allowed)) {
        ShowValue();
        onValueChanged.Invoke(value);
    }
}

void Scrollbar::SetSize(float fraction) {
    size = Clamp01(fraction);
    ShowValue();
}

}  // namespace Engine
