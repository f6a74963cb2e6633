// Where a scroll view's content may rest, and how its position reads as a fraction of that travel. The
// dragging, gliding and reporting are in ScrollView.cpp.

#include "engine/base/Numbers.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// Less travel than this is only rounding.
constexpr float shortestTravel = 0.01f;

}  // namespace

Vector2 ScrollView::NormalizedPosition() const {
    if (!Viewport()) {
        return {};
    }

    const Rect travel = Travel();
    Vector2 position;
    for (int i = 0; i < 2; ++i) {
        if (travel.Size()[i] > shortestTravel) {
            position[i] = (travel.max[i] - content->AnchoredPosition()[i]) / travel.Size()[i];
        }
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        SetNormalizedPosition(axis, value[IndexOf(axis)]);
    }
}

void ScrollView::SetNormalizedPosition(Axis axis, float value) {
    if (!Viewport() || !Scrolls(axis)) {
        return;
    }

    // The caller may only just have filled the content.
    Layout::Update();

    const int i = IndexOf(axis);
    const Rect travel = Travel();
    MoveContent(axis, Lerp(travel.max[i], travel.min[i], value));
    velocity[i] = 0;
}

Rect ScrollView::Travel() const {
    const Rect view = Viewport()->GetRect();
    const Rect bounds = ContentBounds();
    const Vector2 position = content->AnchoredPosition();

    Rect travel{position + (view.max - bounds.max), position + (view.min - bounds.min)};
    for (int i = 0; i < 2; ++i) {
        // Content that fits has one place, on the side of its pivot.
        if (travel.min[i] > travel.max[i]) {
            travel.min[i] = Lerp(travel.max[i], travel.min[i], content->Pivot()[i]);
            travel.max[i] = travel.min[i];
        }
    }
    return travel;
}

std::optional<float> ScrollView::RestingPlace(Axis axis) const {
    const int i = IndexOf(axis);
    const Rect travel = Travel();
    const float position = content->AnchoredPosition()[i];
    const float allowed = Clamp(position, travel.min[i], travel.max[i]);
    return std::abs(allowed - position) > shortestTravel ? std::optional(allowed) : std::nullopt;
}

Rect ScrollView::ContentBounds() const {
    const Vector2 position = content->LocalPosition();
    const Vector2 scale = content->LocalScale();
    const Vector2 first = position + content->GetRect().min * scale;
    const Vector2 second = position + content->GetRect().max * scale;
    return {glm::min(first, second), glm::max(first, second)};
}

void ScrollView::MoveContent(Axis axis, float position) {
    Vector2 moved = content->AnchoredPosition();
    moved[IndexOf(axis)] = position;
    content->SetAnchoredPosition(moved);
}

}  // namespace Engine
