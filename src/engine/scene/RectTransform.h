#pragma once

#include <array>

#include "engine/base/Rect.h"
#include "engine/scene/Transform.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

/// Which part of a vector lies along the axis.
constexpr int IndexOf(Axis axis) {
    return static_cast<int>(axis);
}

/// The transform of an object on a canvas: a rectangle held to two anchors, which are fractions of the
/// parent's rectangle. Its size is the distance between the anchors plus SizeDelta; its pivot, a fraction of
/// its own rectangle, lies AnchoredPosition away from the matching point between the anchors.
class RectTransform final : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    Vector2 Pivot() const { return pivot; }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetPivot(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetSizeDelta(Vector2 value);
    /// Both anchors along one axis, in one move.
    void SetAnchors(Axis axis, float min, float max);

    Vector3 AnchoredPosition3D() const { return {anchoredPosition, LocalPosition().z}; }
    void SetAnchoredPosition3D(Vector3 value);

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
    void SetOffsetMin(Vector2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vector2 value) { SetOffsets(OffsetMin(), value); }
    void SetOffsets(Vector2 min, Vector2 max);

    /// In its own space, with the pivot at the origin.
    const Rect& GetRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }
    /// Gives it that width or height, with the anchors as they are.
    void SetSize(Axis axis, float size);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    void SetLocalPosition(Vector3 value) override;
    void OnAfterDeserialize() override;

private:
    RectTransform* AsRect() override { return this; }

    Rect ParentRect() const;
    Vector2 AnchorPoint() const;
    /// Derives the rectangle and the local position, and passes a changed rectangle on to the children.
    void Place();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100};
    Rect rect;
};

}  // namespace Engine
