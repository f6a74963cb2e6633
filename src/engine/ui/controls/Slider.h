#pragma once

#include "engine/object/EventList.h"
#include "engine/ui/controls/TrackControl.h"

namespace Engine {

/// Shows a number within a range as a fill, a handle or both, and lets the player drag it.
class Slider : public TrackControl {
public:
    static void Describe(Type<Slider>& type);

    float GetValue() const { return value; }
    /// Held to the range; NaN gives the minimum.
    void SetValue(float wanted);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    float NormalizedValue() const override;
    void SetNormalizedValue(float fraction) override;

    /// May be none. Its anchors are stretched over the filled part of its parent.
    Ref<RectTransform> FillRect() const { return fill; }

    /// On every change, whether the player made it or code.
    EventList<float> onValueChanged;

protected:
    Ref<RectTransform> Track() const override;
    void ShowValue() override;

private:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Ref<RectTransform> fill;
};

}  // namespace Engine
