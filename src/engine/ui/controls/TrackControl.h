#pragma once

#include <optional>

#include "engine/ui/controls/DragRelay.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// What sliders and scrollbars share: a handle that the pointer moves along a track. While the control takes
/// no input, drags go to whatever is around it, so that a bar which only shows a value does not stop a list.
class TrackControl : public Selectable,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    /// The way in which the value grows.
    enum class Flow { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Describe(Type<TrackControl>& type);

    /// May be none. Its parent is the track, along which its anchors are moved.
    Ref<RectTransform> HandleRect() const { return handle; }

    void OnPointerDown(const PointerEventData& event) override;
    /// It stays pressed wherever the pointer goes, since it goes on following it.
    void OnPointerExit(const PointerEventData& /*event*/) override {}
    void OnDragPossible(const PointerEventData& event) override;
    bool HasDragThreshold() const override { return !AcceptsInput(); }
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    TrackControl() = default;

    /// The value as a fraction of its range.
    virtual float NormalizedValue() const = 0;
    virtual void SetNormalizedValue(float fraction) = 0;
    /// The fraction of the track between the handle's anchors.
    virtual float HandleLength() const { return 0; }
    virtual Ref<RectTransform> Track() const;
    /// Moves the parts to where the value says.
    virtual void ShowValue();

    /// Anchors a part between two fractions of its parent, counted in the direction of the flow.
    void Span(Ref<RectTransform> part, float from, float to) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Axis TrackAxis() const;
    bool IsReversed() const;
    /// The fraction, not clamped, at which the middle of the handle would be under the pointer.
    std::optional<float> FractionAt(Vector2 screenPoint) const;

    Flow direction = Flow::LeftToRight;
    Ref<RectTransform> handle;

    /// From the pointer's fraction to the value's, so that a handle taken by its edge does not jump. None
    /// when the latest press was refused.
    std::optional<float> grip;
    DragRelay relay;
};

}  // namespace Engine
