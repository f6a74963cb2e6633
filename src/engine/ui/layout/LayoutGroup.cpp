/*
 * Picks the children that a group lays out and turns a place inside its padding into anchors, a
 * size and an anchored position. Derived groups get the children from Members, work out their
 * sizes within InnerSize, and hand each one to Place, one axis at a time.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/content/Type.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {
namespace {

bool TakesPart(Ref<SceneObject> child) {
    if (!child->IsActiveInHierarchy() || !child->GetRectTransform()) {
        return false;
    }

    // A disabled element has no say, so its child takes part even with the ignore flag set.
    const auto element = child->GetComponent<LayoutElement>();
    return !element || !element->IsEnabled() || !element->IgnoresLayout();
}

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Base<LayoutPart>();
    type.Field("padding", &LayoutGroup::padding);
    type.Field("alignment", &LayoutGroup::alignment);
}

std::vector<Ref<RectTransform>> LayoutGroup::Members() const {
    std::vector<Ref<RectTransform>> members;
    for (const Ref<SceneObject> child : GetObject()->Children()) {
        if (TakesPart(child)) {
            members.push_back(child->GetRectTransform());
        }
    }
    return members;
}

float LayoutGroup::InnerSize(Axis axis) const {
    return GetRectTransform()->Size()[IndexOf(axis)] - TotalPadding(axis);
}

float LayoutGroup::RoomBefore(Axis axis, float spareRoom) const {
    // The alignments are three rows of three.
    const int number = static_cast<int>(alignment);
    // Right is number 5: 5 % 3 gives 2 halves across and 5 / 3 gives 1 down, so 30 spare puts 30
    // on the left or 15 above.
    const int halves = axis == Axis::Horizontal ? number % 3 : number / 3;
    return spareRoom * 0.5f * halves;
}

void LayoutGroup::Place(Ref<RectTransform> child, Axis axis, float start, float size) const {
    Vector2 position = child->AnchoredPosition();
    if (axis == Axis::Horizontal) {
        child->SetAnchors(axis, 0, 0);
        position.x = padding.x + start + size * child->Pivot().x;
    } else {
        child->SetAnchors(axis, 1, 1);
        // Positions grow upwards from the top anchor, hence the sign. With 10 of top padding,
        // start 20, size 40 and a pivot at 0.5, y becomes -50.
        position.y = -(padding.w + start + size * (1 - child->Pivot().y));
    }

    child->SetSize(axis, size);
    child->SetAnchoredPosition(position);
}

}  // namespace Engine
