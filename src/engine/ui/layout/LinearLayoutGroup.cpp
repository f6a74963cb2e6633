/*
 * Measures and places children in a row or column. Both start from MeasureSlots, which settles
 * what each child asks for; Total then adds these up along the group's direction, or takes the
 * largest across it. Measure reports that total with the padding, while Arrange divides the actual
 * room among the slots.
 */
#include "engine/ui/layout/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>();
    type.Field("spacing", &LinearLayoutGroup::spacing);
    type.Field("controlWidth", &LinearLayoutGroup::controlsWidth);
    type.Field("controlHeight", &LinearLayoutGroup::controlsHeight);
    type.Field("expandWidth", &LinearLayoutGroup::expandsWidth);
    type.Field("expandHeight", &LinearLayoutGroup::expandsHeight);
}

LayoutSize LinearLayoutGroup::Measure(Axis axis) const {
    const LayoutSize total = Total(MeasureSlots(axis), axis);
    return {total.min + TotalPadding(axis), total.preferred + TotalPadding(axis), total.flexible};
}

void LinearLayoutGroup::Arrange(Axis axis) {
    if (axis == direction) {
        ArrangeAlong(MeasureSlots(axis), axis);
    } else {
        ArrangeAcross(MeasureSlots(axis), axis);
    }
}

std::vector<LinearLayoutGroup::Slot> LinearLayoutGroup::MeasureSlots(Axis axis) const {
    const bool controlsSize = axis == Axis::Horizontal ? controlsWidth : controlsHeight;
    const bool expands = axis == Axis::Horizontal ? expandsWidth : expandsHeight;

    std::vector<Slot> slots;
    for (const Ref<RectTransform> child : Members()) {
        // A child's own fitter comes first, even when the group controls sizes. Without control,
        // the present size stands. Either way minimum and preferred are equal, so the slot cannot
        // shrink below that size.
        std::optional<float> ownSize = Layout::FittedSize(child, axis);
        if (!ownSize && !controlsSize) {
            ownSize = child->Size()[IndexOf(axis)];
        }

        LayoutSize wanted = ownSize ? LayoutSize{*ownSize, *ownSize, 0} : Layout::Measure(child, axis);
        if (expands) {
            wanted.flexible = std::max(wanted.flexible, 1.0f);
        }
        slots.push_back({child, wanted, ownSize.has_value()});
    }
    return slots;
}

LayoutSize LinearLayoutGroup::Total(const std::vector<Slot>& slots, Axis axis) const {
    const bool isAlong = axis == direction;
    const auto join = [isAlong](float a, float b) { return isAlong ? a + b : std::max(a, b); };
    // The check for no slots matters: size() is unsigned, and 0 - 1 would wrap to a huge number of
    // gaps.
    const float gaps = isAlong && !slots.empty() ? spacing * (slots.size() - 1) : 0;

    LayoutSize total{gaps, gaps, 0};
    for (const Slot& slot : slots) {
        total.min = join(total.min, slot.wanted.min);
        total.preferred = join(total.preferred, slot.wanted.preferred);
        total.flexible = join(total.flexible, slot.wanted.flexible);
    }
    return total;
}

void LinearLayoutGroup::ArrangeAlong(const std::vector<Slot>& slots, Axis axis) const {
    const LayoutSize total = Total(slots, axis);
    const float room = InnerSize(axis);
    // Two slots with minimums of 20 and preferred sizes of 60 and 100 total 40 to 160. Room for
    // 100 is halfway, so they get 40 and 60.
    const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
    const float spare = room - Lerp(total.min, total.preferred, towardsPreferred);
    const bool sharesSpare = spare > 0 && total.flexible > 0;

    // Once flexible slots take the spare room, nothing is left for the alignment to shift.
    float start = sharesSpare ? 0 : RoomBefore(axis, spare);
    for (const auto& [child, wanted, keepsSize] : slots) {
        // With 40 spare and flexible figures of 1 and 3, the shares are 10 and 30.
        const float share = sharesSpare ? spare * wanted.flexible / total.flexible : 0;
        const float slotSize = Lerp(wanted.min, wanted.preferred, towardsPreferred) + share;
        const float size = keepsSize ? wanted.preferred : slotSize;

        // A child that keeps its size may have a larger slot, from expansion. The alignment then
        // places it within that slot, and the next child still starts after the whole slot.
        Place(child, axis, start + RoomBefore(axis, slotSize - size), size);
        start += slotSize + spacing;
    }
}

void LinearLayoutGroup::ArrangeAcross(const std::vector<Slot>& slots, Axis axis) const {
    const float room = InnerSize(axis);
    for (const auto& [child, wanted, keepsSize] : slots) {
        const bool fills = !keepsSize && wanted.flexible > 0;
        // The minimum wins over the room. A child that needs 80 in a room of 50 gets 80, and when
        // centred starts at -15, overflowing both ends equally.
        const float size = std::max(wanted.min, fills ? room : std::min(room, wanted.preferred));
        Place(child, axis, RoomBefore(axis, room - size), size);
    }
}

}  // namespace Engine
