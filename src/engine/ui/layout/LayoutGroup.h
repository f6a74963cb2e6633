#pragma once

#include <vector>

#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/LayoutPart.h"

namespace Engine {

/// The base of the components that place their object's active children. It anchors them to its top left
/// corner, and takes no account of their scale, so that a child may pulse without pushing its neighbours.
class LayoutGroup : public LayoutPart, public ILayoutElement, public ILayoutGroup {
public:
    /// Where the children gather when they do not fill the group.
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    static void Describe(Type<LayoutGroup>& type);

    /// Of both ends together.
    float TotalPadding(Axis axis) const { return padding[IndexOf(axis)] + padding[IndexOf(axis) + 2]; }

protected:
    /// The children that take part, in order.
    std::vector<Ref<RectTransform>> Members() const;
    /// The group's size less its padding.
    float InnerSize(Axis axis) const;
    /// How much of some spare room the alignment puts before the children, on their left or above them.
    float RoomBefore(Axis axis, float spareRoom) const;
    /// `start` runs rightwards or downwards from the inside of the padding.
    void Place(Ref<RectTransform> child, Axis axis, float start, float size) const;

    void OnRectChanged() override { MarkDirty(); }
    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildRectChanged() override { MarkDirty(); }

private:
    Vector4 padding;  ///< Left, bottom, right, top.
    Alignment alignment = Alignment::TopLeft;
};

}  // namespace Engine
