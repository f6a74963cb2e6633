/*
 * Turns pointer positions into fractions of the track and passes them to the subclass, whose value
 * comes back through ShowValue as anchors. The press decides where the gesture goes: with a grip,
 * drags set the value; without one, the drag is begun on the relay instead.
 */
#include "engine/ui/controls/TrackControl.h"

#include "engine/content/Type.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {

void TrackControl::Describe(Type<TrackControl>& type) {
    type.Base<Selectable>();
    type.Field("direction", &TrackControl::direction);
    type.Field("handle", &TrackControl::handle);
}

void TrackControl::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);

    grip.reset();
    const std::optional<float> pointed = AcceptsInput() ? FractionAt(event.position) : std::nullopt;
    if (!pointed) {
        return;
    }

    if (handle && ScreenSpace::Contains(handle, event.position)) {
        // If the value is 0.5 and the pointer reads 0.53, the grip is -0.03, and dragging at that
        // same point gives 0.5 again.
        grip = NormalizedValue() - *pointed;
    } else {
        grip = 0.0f;
        SetNormalizedValue(*pointed);
    }
}

void TrackControl::OnDragPossible(const PointerEventData& event) {
    DragRelay::Announce(GetObject(), event);
}

void TrackControl::OnBeginDrag(const PointerEventData& event) {
    if (!grip) {
        relay.Begin(GetObject(), event);
    }
}

void TrackControl::OnDrag(const PointerEventData& event) {
    relay.Drag(event);

    const std::optional<float> pointed = FractionAt(event.position);
    if (grip && pointed && AcceptsInput()) {
        SetNormalizedValue(*pointed + *grip);
    }
}

void TrackControl::OnEndDrag(const PointerEventData& /*event*/) {
    relay.End();
}

Ref<RectTransform> TrackControl::Track() const {
    return handle ? handle->Parent().As<RectTransform>() : nullptr;
}

void TrackControl::ShowValue() {
    // The handle's start covers only the track that its length leaves free: with a length of 0.2,
    // a value of 1 spans 0.8 to 1.
    const float start = NormalizedValue() * (1 - HandleLength());
    Span(handle, start, start + HandleLength());
}

void TrackControl::Span(Ref<RectTransform> part, float from, float to) const {
    if (part) {
        // Mirroring also swaps the ends, so the lower anchor still comes first: 0 to 0.3 becomes
        // 0.7 to 1.
        part->SetAnchors(TrackAxis(), IsReversed() ? 1 - to : from, IsReversed() ? 1 - from : to);
    }
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

void TrackControl::OnDisable() {
    Selectable::OnDisable();
    relay.End();
}

Axis TrackControl::TrackAxis() const {
    return direction == Flow::LeftToRight || direction == Flow::RightToLeft ? Axis::Horizontal
                                                                            : Axis::Vertical;
}

bool TrackControl::IsReversed() const {
    return direction == Flow::RightToLeft || direction == Flow::TopToBottom;
}

std::optional<float> TrackControl::FractionAt(Vector2 screenPoint) const {
    const Ref<RectTransform> track = Track();
    const std::optional<Vector2> point = track ? ScreenSpace::ToLocal(track, screenPoint) : std::nullopt;
    if (!point) {
        return std::nullopt;
    }

    const int i = IndexOf(TrackAxis());
    const float travel = track->Size()[i] * (1 - HandleLength());
    // A handle as long as its track has nowhere to go, and dividing by its travel would fail.
    if (travel <= 0) {
        return std::nullopt;
    }

    // On a track of 100 with a handle of 0.2 the travel is 80, so a pointer 20 past the centre
    // gives 0.5 + 20 / 80 = 0.75.
    const float fromMiddle = ((*point)[i] - track->GetRect().Center()[i]) / travel;
    return 0.5f + (IsReversed() ? -fromMiddle : fromMiddle);
}

}  // namespace Engine
