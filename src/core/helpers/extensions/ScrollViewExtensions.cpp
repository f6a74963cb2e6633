/*
 * Finds the normalized scroll position that centres a point or an item in the viewport, as far as
 * the content's edges allow. The item overload turns the item's centre into a point of the content
 * and hands it to the point overload; the Focus functions apply the result.
 */
#include "core/helpers/extensions/ScrollViewExtensions.h"

#include "engine/base/Numbers.h"

using namespace Engine;

Vector2 ExtensionMethods::CalculateFocusedScrollPosition(Ref<ScrollView> scrollView, Vector2 point) {
    const Ref<RectTransform> content = scrollView->ContentRect();
    const Vector2 scale(content->LocalScale());
    const Vector2 viewport = scrollView->Viewport()->Size();
    // With content 1000 wide at scale 1 and a viewport of 200, 800 is hidden. Point 500 has an
    // offset of 400 and gives 0.5; point 50 has -50 and is clamped to 0.
    const Vector2 hidden = content->Size() * scale - viewport;
    const Vector2 offset = point * scale - viewport / 2.0f;

    Vector2 position = scrollView->NormalizedPosition();
    // An axis that does not scroll, or whose content fits, keeps its current position, and the
    // division never meets a zero.
    if (scrollView->Scrolls(Axis::Horizontal) && hidden.x > 0) {
        position.x = Clamp01(offset.x / hidden.x);
    }
    if (scrollView->Scrolls(Axis::Vertical) && hidden.y > 0) {
        position.y = Clamp01(offset.y / hidden.y);
    }
    return position;
}

Vector2 ExtensionMethods::CalculateFocusedScrollPosition(Ref<ScrollView> scrollView,
                                                         Ref<RectTransform> item) {
    const Ref<RectTransform> content = scrollView->ContentRect();
    const Vector3 center = item->TransformPoint({item->GetRect().Center(), 0});
    const Vector2 inContent(content->InverseTransformPoint(center));
    // Subtracting the minimum measures the point from the content's corner. It stays unscaled,
    // because the other overload applies the scale.
    return CalculateFocusedScrollPosition(scrollView, inContent - content->GetRect().min);
}

void ExtensionMethods::FocusAtPoint(Ref<ScrollView> scrollView, Vector2 point) {
    scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, point));
}

void ExtensionMethods::FocusOnItem(Ref<ScrollView> scrollView, Ref<RectTransform> item) {
    scrollView->SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}
