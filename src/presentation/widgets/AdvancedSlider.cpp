/*
 * Shows an amount both as text and as the filled fraction of a slider. The gradual form is a tween
 * whose steps each go through SetDenormalizedValue, so label and bar change together.
 */
#include "presentation/widgets/AdvancedSlider.h"

#include <fmt/format.h>

#include "engine/base/NumberFormat.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void AdvancedSlider::Describe(Type<AdvancedSlider>& type) {
    type.Base<Slider>();
    type.Field("denormalizedValueTMP", &AdvancedSlider::denormalizedValueTMP);
    type.Field("denormalizedValueText", &AdvancedSlider::denormalizedValueText);
    type.Operation("SetDenormalizedValue", &AdvancedSlider::SetDenormalizedValue);
    type.Operation("GraduallySetDenormalizedValue", &AdvancedSlider::GraduallySetDenormalizedValue);
}

void AdvancedSlider::SetDenormalizedValue(float currentValue, float maxValue) {
    // The current amount is rounded for the label alone; the bar below gets the unrounded
    // fraction. An amount of 30 out of 120 sets the bar to 0.25.
    const std::string text = fmt::format("{}/{}", RoundToInt(currentValue), FormatNumber(maxValue));
    if (denormalizedValueTMP) {
        denormalizedValueTMP->SetText(text);
    } else if (denormalizedValueText) {
        denormalizedValueText->SetText(text);
    }
    // A bar of nothing shows empty, where the plain fraction would be no number at all.
    SetValue(maxValue != 0 ? currentValue / maxValue : 0);
}

void AdvancedSlider::GraduallySetDenormalizedValue(float startValue, float targetValue, float maxValue,
                                                   float duration, Ease easeType) {
    // The callback captures maxValue by value, so the maximum stays the same for the whole run,
    // whatever later calls pass.
    Tweens::Between(this, startValue, targetValue, duration, [this, maxValue](float value) {
        SetDenormalizedValue(value, maxValue);
    }).SetEase(easeType);
}
