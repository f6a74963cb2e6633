#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up along one axis. Each gets its minimum size; further room goes towards their
/// preferred sizes, and what is then left to the flexible ones.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }

    LayoutSize Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

protected:
    explicit LinearLayoutGroup(Axis direction) : direction(direction) {}

private:
    /// A child and the room that it asks for along one axis.
    struct Slot {
        Ref<RectTransform> child;
        LayoutSize wanted;
        bool keepsSize = false;
    };

    std::vector<Slot> MeasureSlots(Axis axis) const;
    /// Without the padding.
    LayoutSize Total(const std::vector<Slot>& slots, Axis axis) const;
    void ArrangeAlong(const std::vector<Slot>& slots, Axis axis) const;
    void ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const;

    Axis direction;
    float spacing = 0;
    /// The group sizes its children by what they ask for. Otherwise they keep the size that they have.
    bool controlsWidth = false;
    bool controlsHeight = false;
    /// Every child counts as flexible.
    bool expandsWidth = false;
    bool expandsHeight = false;
};

/// A row, from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

/// A column, from the top down.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

}  // namespace Engine
