/*
 * Converts between a value in its own range and the 0..1 fraction that the track code works with,
 * and draws the fill from that fraction.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"

namespace Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Base<TrackControl>();
    type.Field("value", &Slider::value);
    type.Field("minValue", &Slider::minValue);
    type.Field("maxValue", &Slider::maxValue);
    type.Field("fill", &Slider::fill);
    type.Field("onValueChanged", &Slider::onValueChanged);
    type.Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    const float allowed = std::isnan(wanted) ? minValue : Clamp(wanted, minValue, maxValue);
    if (allowed != std::exchange(value, allowed)) {
        ShowValue();
        onValueChanged.Invoke(value);
    }
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // SetValue redraws only on a change, yet an unchanged value can mean another fraction: 5 is
    // half of 0..10 but a quarter of 0..20.
    ShowValue();
    SetValue(value);
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(Lerp(minValue, maxValue, fraction));
}

Ref<RectTransform> Slider::Track() const {
    // With a fill and no handle, the pointer is measured along the rectangle that the fill is
    // anchored in.
    return fill && !HandleRect() ? fill->Parent().As<RectTransform>() : TrackControl::Track();
}

void Slider::ShowValue() {
    TrackControl::ShowValue();
    Span(fill, 0, NormalizedValue());
}

}  // namespace Engine
