/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle.
 * The setters store their value and call Place, which reads the parent's rectangle and goes on to
 * the children when its own has changed. SetLocalPosition works the other way, from a position
 * back to the anchored position.
 */
#include "engine/scene/RectTransform.h"

#include "engine/content/Type.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Transform>();
    type.Field("anchorMin", &RectTransform::anchorMin);
    type.Field("anchorMax", &RectTransform::anchorMax);
    type.Field("pivot", &RectTransform::pivot);
    type.Field("anchoredPosition", &RectTransform::anchoredPosition);
    type.Field("sizeDelta", &RectTransform::sizeDelta);
    type.Operation("SetAnchoredPosition", &RectTransform::SetAnchoredPosition);
    type.Operation("SetSizeDelta", &RectTransform::SetSizeDelta);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    anchorMin = value;
    Place();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    anchorMax = value;
    Place();
}

void RectTransform::SetAnchors(Axis axis, float min, float max) {
    anchorMin[IndexOf(axis)] = min;
    anchorMax[IndexOf(axis)] = max;
    Place();
}

void RectTransform::SetPivot(Vector2 value) {
    pivot = value;
    Place();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition = value;
    Place();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    sizeDelta = value;
    Place();
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    // Stores z first, since Place takes z from the local position and keeps it.
    StoreLocalPosition({Vector2(LocalPosition()), value.z});
    SetAnchoredPosition(value);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    // The size must come first, as the position uses it. Offsets of 10 and -10 with a pivot of 0.5
    // give a size delta of -20 and a position of 10 - 10 = 0.
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Place();
}

void RectTransform::SetSize(Axis axis, float size) {
    const int i = IndexOf(axis);
    // Solves the size formula of Place for sizeDelta. In a parent 200 wide with anchors 0.25 and
    // 0.75, a width of 150 needs 150 - 100 = 50.
    sizeDelta[i] = size - ParentRect().Size()[i] * (anchorMax[i] - anchorMin[i]);
    Place();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    return {TransformPoint({rect.min, 0}), TransformPoint({rect.min.x, rect.max.y, 0}),
            TransformPoint({rect.max, 0}), TransformPoint({rect.max.x, rect.min.y, 0})};
}

// The rectangle does not depend on the position, so the children need no new placing and nobody is
// told.
void RectTransform::SetLocalPosition(Vector3 value) {
    anchoredPosition = Vector2(value) - AnchorPoint();
    StoreLocalPosition(value);
}

void RectTransform::OnAfterDeserialize() {
    Transform::OnAfterDeserialize();
    Place();
}

Rect RectTransform::ParentRect() const {
    Transform* parent = ParentTransform();
    const RectTransform* parentRect = parent ? parent->AsRect() : nullptr;
    return parentRect ? parentRect->rect : Rect();
}

// The point between the anchors that matches the pivot, in the parent's space. For a parent from
// -100 to 100, anchors 0.5 and 1 and a pivot of 0.5 it is -100 + 200 * 0.75 = 50.
Vector2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Place() {
    StoreLocalPosition({AnchorPoint() + anchoredPosition, LocalPosition().z});

    const Vector2 size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    const Rect placed{-size * pivot, size * (1.0f - pivot)};
    // Stores the new rectangle before the children read it, and compares it with the old one.
    // Stopping when they are equal also ends the round when a callback sets the same values again.
    if (placed == std::exchange(rect, placed)) {
        return;
    }

    SceneObject& own = OwnObject();
    for (size_t i = 0; i < own.children.size(); ++i) {
        if (RectTransform* child = own.children[i]->OwnTransform().AsRect()) {
            child->Place();
        }
    }
    // Comes after the children are placed, so each child whose rectangle changed has already told
    // this object's components through OnChildRectChanged.
    Lifecycle::TellRectChanged(own);
}

}  // namespace Engine
