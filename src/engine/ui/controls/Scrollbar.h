#pragma once

#include "engine/object/EventList.h"
#include "engine/ui/controls/TrackControl.h"

namespace Engine {

/// A handle whose place on its track is a value from 0 to 1. A scroll view that names it keeps the two in
/// step.
class Scrollbar : public TrackControl {
public:
    static void Describe(Type<Scrollbar>& type);

    float GetValue() const { return value; }
    /// Clamped to 0..1.
    void SetValue(float wanted);

    /// The fraction of the track that the handle covers.
    float Size() const { return size; }
    void SetSize(float fraction);

    /// On every change, whether the player made it or code.
    EventList<float> onValueChanged;

protected:
    float NormalizedValue() const override { return value; }
    void SetNormalizedValue(float fraction) override { SetValue(fraction); }
    float HandleLength() const override { return size; }

private:
    float value = 0;
    float size = 0.2f;
};

}  // namespace Engine
