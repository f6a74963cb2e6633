// How a scroll view answers drags and the wheel, moves on its own, and keeps its scrollbars in step. Where
// its content may rest is in ScrollViewTravel.cpp.

#include "engine/ui/controls/ScrollView.h"

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/controls/ScrollMotion.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

constexpr Axis bothAxes[] = {Axis::Horizontal, Axis::Vertical};

// In canvas units, and those a second.
constexpr float wheelStep = 140;
constexpr float glidingSpeed = 300;
constexpr float fastestFling = 12000;

// A tie counts as vertical, and so does no movement at all.
Axis MainAxisOf(Vector2 movement) {
    return std::abs(movement.x) > std::abs(movement.y) ? Axis::Horizontal : Axis::Vertical;
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("content", &ScrollView::content);
    type.Field("axes", &ScrollView::axes);
    type.Field("movement", &ScrollView::movement);
    type.Field("inertia", &ScrollView::hasInertia);
    type.Field("horizontalScrollbar", &ScrollView::horizontalScrollbar);
    type.Field("verticalScrollbar", &ScrollView::verticalScrollbar);
    type.Field("onValueChanged", &ScrollView::onValueChanged);
    type.Operation<void, Vector2>("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
    type.Operation("StopMovement", &ScrollView::StopMovement);
}

Ref<RectTransform> ScrollView::Viewport() const {
    // Null without content, which the callbacks take to mean that there is nothing to scroll.
    return content ? content->Parent().As<RectTransform>() : nullptr;
}

bool ScrollView::Scrolls(Axis axis) const {
    // Compares with the one setting that leaves the axis out, so that Both passes for either.
    return axes != (axis == Axis::Horizontal ? Axes::Vertical : Axes::Horizontal);
}

void ScrollView::SetInertia(bool value) {
    hasInertia = value;
    if (!hasInertia) {
        StopMovement();
    }
}

bool ScrollView::IsGliding() const {
    return !isDragging && glm::length(velocity) > glidingSpeed;
}

void ScrollView::OnDragPossible(const PointerEventData& event) {
    // The press itself catches gliding content, before it is known whether a drag will follow.
    StopMovement();
    DragRelay::Announce(GetObject(), event);
}

void ScrollView::OnBeginDrag(const PointerEventData& event) {
    const bool isOwn = Viewport() && Scrolls(MainAxisOf(event.position - event.pressPosition));
    // The relay is tried only for a drag that is not this view's own. If nothing above takes it,
    // the view keeps it after all, so isDragging and a relayed drag exclude each other.
    isDragging = isOwn || !relay.Begin(GetObject(), event);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEventData& event) {
    relay.Drag(event);

    const Ref<RectTransform> viewport = Viewport();
    if (!isDragging || !viewport) {
        return;
    }

    // Both points are converted with the viewport as it stands now, so their difference is the
    // pointer's movement in the viewport's own units. If either has no local point, the content
    // stays where it is.
    const std::optional<Vector2> from = ScreenSpace::ToLocal(viewport, event.position - event.delta);
    const std::optional<Vector2> to = ScreenSpace::ToLocal(viewport, event.position);
    const Vector2 dragged = from && to ? *to - *from : Vector2(0);
    const Rect travel = Travel();
    for (const Axis axis : bothAxes) {
        if (const int i = IndexOf(axis); Scrolls(axis)) {
            const float before = content->AnchoredPosition()[i];
            // With no room to stretch, Pull simply clamps the content to its travel.
            const float stretchRoom = movement == Movement::Elastic ? viewport->Size()[i] : 0;
            MoveContent(axis,
                        ScrollMotion::Pull(before, dragged[i], travel.min[i], travel.max[i], stretchRoom));
            // Counts what the content really moved, not the pointer, so that resistance past an
            // end also lowers the speed of the release.
            untrackedDrag[i] += content->AnchoredPosition()[i] - before;
        }
    }
}

void ScrollView::OnEndDrag(const PointerEventData& /*event*/) {
    relay.End();
    // A drag that was relayed leaves no fling behind here.
    if (!std::exchange(isDragging, false)) {
        return;
    }

    // A release that brings no movement of its own is no sign that the pointer had slowed.
    if (untrackedDrag != Vector2(0)) {
        TrackDragSpeed();
    }
    // The limit holds for each axis by itself, so a diagonal fling can be faster than
    // fastestFling.
    velocity = hasInertia ? glm::clamp(velocity, -fastestFling, fastestFling) : Vector2(0);
}

void ScrollView::OnScroll(const PointerEventData& event) {
    const Axis turned = MainAxisOf(event.scrollDelta);
    const Ref<SceneObject> outer = Pointer::FindHandler<IScrollHandler>(GetObject()->Parent());
    // A turn across the view's axis goes to the next scroll handler above; only without one may it
    // be used here.
    if (!Scrolls(turned) && outer) {
        Pointer::Send(outer, &IScrollHandler::OnScroll, event);
        return;
    }

    // Most wheels only turn one way, and must serve a row too.
    if (Viewport() && (Scrolls(turned) || turned == Axis::Vertical)) {
        // The sideways sign is turned round because TurnWheel counts notches towards the left as
        // positive.
        const float notches = turned == Axis::Vertical ? event.scrollDelta.y : -event.scrollDelta.x;
        TurnWheel(Scrolls(turned) ? turned : Axis::Horizontal, notches);
    }
}

void ScrollView::TurnWheel(Axis axis, float notches) {
    const int i = IndexOf(axis);
    const Rect travel = Travel();
    // To show more of the left the content moves right, and to show more of the top it moves down:
    // one positive notch is +140 sideways but -140 upright.
    const float step = (axis == Axis::Horizontal ? notches : -notches) * wheelStep;
    // Clamped even when the content is elastic, so the wheel never pulls it past an end.
    MoveContent(axis, Clamp(content->AnchoredPosition()[i] + step, travel.min[i], travel.max[i]));
    // Otherwise a glide would carry the content on from its new place.
    StopMovement();
}

void ScrollView::OnEnable() {
    if (horizontalScrollbar) {
        horizontalScrollbar->onValueChanged.Add({this, &ScrollView::FollowHorizontalScrollbar});
    }
    if (verticalScrollbar) {
        verticalScrollbar->onValueChanged.Add({this, &ScrollView::FollowVerticalScrollbar});
    }
}

// Takes back what OnEnable added and ends any gesture, since a disabled handler does not hear the
// end of its drag.
void ScrollView::OnDisable() {
    if (horizontalScrollbar) {
        horizontalScrollbar->onValueChanged.Remove({this, &ScrollView::FollowHorizontalScrollbar});
    }
    if (verticalScrollbar) {
        verticalScrollbar->onValueChanged.Remove({this, &ScrollView::FollowVerticalScrollbar});
    }

    relay.End();
    isDragging = false;
    untrackedDrag = {};
    // An empty value equals no reading, so the first late frame after enabling reports again.
    reported.reset();
    StopMovement();
}

void ScrollView::OnLateFrame() {
    if (!Viewport()) {
        return;
    }

    // The ends must be those of the content as it is about to be drawn.
    Layout::Update();

    // During a drag OnDrag places the content and only the speed is measured here. This also runs
    // in frames without movement, so the speed fades while the pointer is held still.
    if (isDragging) {
        TrackDragSpeed();
    } else {
        for (const Axis axis : bothAxes) {
            Advance(axis);
        }
    }
    Report();
}

Ref<Scrollbar> ScrollView::ScrollbarOf(Axis axis) const {
    return axis == Axis::Horizontal ? horizontalScrollbar : verticalScrollbar;
}

void ScrollView::TrackDragSpeed() {
    for (int i = 0; i < 2; ++i) {
        velocity[i] = ScrollMotion::TrackSpeed(velocity[i], untrackedDrag[i], Time::UnscaledDelta());
    }
    // Cleared so that the same movement is not counted again in the next frame or at the release.
    untrackedDrag = {};
}

void ScrollView::Advance(Axis axis) {
    const int i = IndexOf(axis);
    if (!Scrolls(axis)) {
        velocity[i] = 0;
        return;
    }

    ScrollMotion::State state{content->AnchoredPosition()[i], velocity[i]};
    // A resting place comes before inertia, so content past its end returns even with inertia off.
    if (const std::optional<float> target = RestingPlace(axis)) {
        state = ScrollMotion::Spring(state, *target, Time::UnscaledDelta());
    } else if (hasInertia) {
        state = ScrollMotion::Glide(state, Time::UnscaledDelta());
    } else {
        state.velocity = 0;
    }

    if (movement == Movement::Clamped) {
        const Rect travel = Travel();
        const float allowed = Clamp(state.position, travel.min[i], travel.max[i]);
        // Content stopped at an end loses its speed too; with a travel of 0 to 600, a step to 620
        // becomes 600 at speed 0.
        state = allowed == state.position ? state : ScrollMotion::State{allowed, 0};
    }
    MoveContent(axis, state.position);
    velocity[i] = state.velocity;
}

void ScrollView::Report() {
    const Vector2 viewSize = Viewport()->Size();
    const Vector2 contentSize = ContentBounds().Size();
    Reading reading{NormalizedPosition()};
    for (int i = 0; i < 2; ++i) {
        // A view of 400 on content of 1000 shows 0.4. Content that fits counts as wholly visible,
        // which also keeps a length of zero out of the division.
        reading.visibleFraction[i] = contentSize[i] > viewSize[i] ? Clamp01(viewSize[i] / contentSize[i]) : 1;
    }
    // The new reading is stored before anyone is told, so a change that a listener makes is found
    // in the next late frame.
    if (reading == std::exchange(reported, reading)) {
        return;
    }

    // While this is set, the Follow methods ignore the scrollbars' own events. Without it, each
    // report would come back as SetNormalizedPosition and stop the glide that caused it.
    isMovingScrollbars = true;
    for (const Axis axis : bothAxes) {
        if (const Ref<Scrollbar> scrollbar = ScrollbarOf(axis)) {
            scrollbar->SetSize(reading.visibleFraction[IndexOf(axis)]);
            Guarded([&] { scrollbar->SetValue(reading.position[IndexOf(axis)]); });
        }
    }
    isMovingScrollbars = false;

    // Comes after the flag is lowered, so a listener that moves a scrollbar does scroll the
    // content.
    onValueChanged.Invoke(reading.position);
}

// Heard from the scrollbar's onValueChanged; it sets this axis alone and leaves the other where it
// is.
void ScrollView::FollowHorizontalScrollbar(float value) {
    if (!isMovingScrollbars) {
        SetNormalizedPosition(Axis::Horizontal, value);
    }
}

void ScrollView::FollowVerticalScrollbar(float value) {
    if (!isMovingScrollbars) {
        SetNormalizedPosition(Axis::Vertical, value);
    }
}

}  // namespace Engine
