#pragma once

#include <optional>

#include "engine/object/EventList.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/controls/DragRelay.h"

namespace Engine {

class Scrollbar;

/// Lets the player drag and fling a content rectangle within its parent, the viewport. It runs on unscaled
/// time. A drag across its only axis goes to the next drag handler above, if there is one. Code may also move
/// the content directly. A subclass that overrides one of the callbacks here calls this class's too.
class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class Axes { Vertical, Horizontal, Both };
    /// Elastic content can be pulled past its ends, and springs back.
    enum class Movement { Elastic, Clamped };

    static void Describe(Type<ScrollView>& type);

    Ref<RectTransform> ContentRect() const { return content; }
    Ref<RectTransform> Viewport() const;

    bool Scrolls(Axis axis) const;
    void SetAxes(Axes value) { axes = value; }
    /// Whether the content glides on after a drag. Turning it off ends a glide.
    bool HasInertia() const { return hasInertia; }
    void SetInertia(bool value);

    /// Of the content, in the viewport's units a second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return isDragging; }
    /// Moving by itself, and too fast for the player to aim at anything in it.
    bool IsGliding() const;

    /// 0 when the content's left or bottom end shows and 1 at its other end; beyond those while it is pulled
    /// past them. Content that fits the viewport is at 0.
    Vector2 NormalizedPosition() const;
    /// Sets the axes that it scrolls along, and stops it.
    void SetNormalizedPosition(Vector2 value);
    void SetNormalizedPosition(Axis axis, float value);

    void OnDragPossible(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;

    /// With the normalised position, late in each frame in which that or the lengths have changed.
    EventList<Vector2> onValueChanged;

protected:
    /// The anchored positions at which the content may rest.
    Rect Travel() const;
    /// Where the content is drawn to while it is let go: by default, back to the end that it has passed.
    virtual std::optional<float> RestingPlace(Axis axis) const;
    /// Positive notches go towards the left or the top.
    virtual void TurnWheel(Axis axis, float notches);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// What listeners and scrollbars are told.
    struct Reading {
        Vector2 position;
        Vector2 visibleFraction;

        friend bool operator==(const Reading&, const Reading&) = default;
    };

    /// In the viewport's space.
    Rect ContentBounds() const;
    Ref<Scrollbar> ScrollbarOf(Axis axis) const;
    void MoveContent(Axis axis, float position);
    void TrackDragSpeed();
    void Advance(Axis axis);
    void Report();
    void FollowHorizontalScrollbar(float value);
    void FollowVerticalScrollbar(float value);

    Ref<RectTransform> content;
    Axes axes = Axes::Vertical;
    Movement movement = Movement::Elastic;
    bool hasInertia = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    Vector2 velocity;
    bool isDragging = false;
    /// The part of the drag that `velocity` does not know of yet.
    Vector2 untrackedDrag;
    DragRelay relay;
    std::optional<Reading> reported;
    bool isMovingScrollbars = false;
};

}  // namespace Engine
