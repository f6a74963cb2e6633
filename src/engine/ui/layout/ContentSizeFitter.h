#pragma once

#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/LayoutPart.h"

namespace Engine {

/// Sizes its rectangle, about its pivot, to what the text, image or group on the same object asks for.
class ContentSizeFitter : public LayoutPart, public ILayoutFitter {
public:
    enum class Fit { None, Min, Preferred };

    static void Describe(Type<ContentSizeFitter>& type);

    Fit GetFit(Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }

    /// Fits one axis now instead of before the next drawing. For both, do the horizontal one first.
    void Recompute(Axis axis);

    std::optional<float> FittedSize(Axis axis) const override;

protected:
    void OnRectChanged() override { MarkDirty(); }

private:
    Fit horizontal = Fit::None;
    Fit vertical = Fit::None;
};

}  // namespace Engine
