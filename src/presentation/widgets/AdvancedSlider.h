#pragma once

#include "engine/text/RichText.h"
#include "engine/text/Text.h"
#include "engine/tween/Ease.h"
#include "engine/ui/controls/Slider.h"

/// A slider that also writes the amount that it stands for as "current/maximum", and can run that amount
/// from one number to another over time.
class AdvancedSlider : public Engine::Slider {
public:
    static void Describe(Engine::Type<AdvancedSlider>& type);

    /// Writes "current/maximum" into whichever label is set, the rich one first, and sets the value to the
    /// fraction. The current amount is shown rounded, halves to even; a maximum of zero shows an empty bar.
    void SetDenormalizedValue(float currentValue, float maxValue);

    /// Runs the amount from `startValue` to `targetValue` over `duration` seconds of game time. A run that is
    /// already going is left to go on.
    void GraduallySetDenormalizedValue(float startValue, float targetValue, float maxValue, float duration,
                                       Engine::Ease easeType);

private:
    Engine::Ref<Engine::RichText> denormalizedValueTMP;
    Engine::Ref<Engine::Text> denormalizedValueText;
};
