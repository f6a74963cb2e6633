#include "presentation/views/CentralSnapScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

namespace VantorGames {

void CentralSnapScrollView::Describe(Type<CentralSnapScrollView>& type) {
    type.Field("onIndexChanged", &CentralSnapScrollView::OnIndexChanged);
    type.Field("spacing", &CentralSnapScrollView::spacing);
    type.Field("zeroSpacing", &CentralSnapScrollView::zeroSpacing);
    type.Field("snapTime", &CentralSnapScrollView::snapTime);
    type.Field("inertia", &CentralSnapScrollView::inertia);
    type.Field("autoInit", &CentralSnapScrollView::autoInit);
    type.Property("CurrentCentralIndex", &CentralSnapScrollView::CurrentCentralIndex);
    type.Property("IsBlock", &CentralSnapScrollView::IsBlock);
    type.Operation("ScrollToItem", &CentralSnapScrollView::ScrollToItem);
    type.Operation("SetPosition", &CentralSnapScrollView::SetPosition);
    type.Operation("SetIsBlock", &CentralSnapScrollView::SetIsBlock);
    type.Check(&CentralSnapScrollView::CheckSpacing);
}

void CentralSnapScrollView::CheckSpacing() const {
    // Every place in the row is a multiple of the spacing, and every width a fraction of it.
    if (!(spacing > 0)) {
        throw InvalidField("spacing", "the items of a row need a spacing above 0");
    }
}

void CentralSnapScrollView::Init(std::vector<Ref<RectTransform>> elements) {
    childElements = std::move(elements);
    displayList = childElements;
    viewList = childElements;
    hasDisplayList = true;
    position = 0;
    LayOut();
}

void CentralSnapScrollView::ScrollToItem(Ref<RectTransform> viewItem) {
    if (isBlock) {
        return;
    }
    if (const std::optional<int> slot = SlotToCentre(viewItem)) {
        snapCR.Stop();
        snapCR = StartRoutine(SnapTo(*slot));
    }
}

void CentralSnapScrollView::SetPosition(Ref<RectTransform> viewItem) {
    if (const std::optional<int> slot = SlotToCentre(viewItem)) {
        // A glide or a snap that went on from here would carry the item out of the middle again.
        snapCR.Stop();
        position = spacing * static_cast<float>(*slot);
        LayOut();
    }
}

void CentralSnapScrollView::OnBeginDrag(const PointerEventData& /*event*/) {
    snapCR.Stop();
}

void CentralSnapScrollView::OnDrag(const PointerEventData& event) {
    if (isBlock) {
        return;
    }
    const float dragged = event.delta.x / ScaleFactor();
    velocity = -dragged;
    position -= dragged;
    LayOut();
}

void CentralSnapScrollView::OnEndDrag(const PointerEventData& /*event*/) {
    snapCR.Stop();
    snapCR = StartRoutine(Glide());
}

void CentralSnapScrollView::OnStart() {
    if (!autoInit) {
        return;
    }
    std::vector<Ref<RectTransform>> children;
    for (const Ref<SceneObject> child : GetObject()->Children()) {
        // A child that is not on a canvas keeps its place in the order, and is left where it is.
        children.push_back(child->GetRectTransform());
    }
    Init(std::move(children));
}

float CentralSnapScrollView::ScaleFactor() {
    if (!_canvas) {
        _canvas = GetComponentInParent<Canvas>();
    }
    return _canvas ? _canvas->ScaleFactor() : 1;
}

void CentralSnapScrollView::LayOut() {
    if (!hasDisplayList) {
        return;
    }
    if (displayList.empty()) {
        position = 0;
        return;
    }
    viewList.clear();
    PlaceInSlots();
    WidenNearTheMiddle();
    ReportCentralItem();
}

void CentralSnapScrollView::PlaceInSlots() {
    const int count = static_cast<int>(displayList.size());
    int first = 0;
    viewIndexOffset = 0;
    if (count == 1) {
        // A row of one has nowhere to go: its only item stays in the middle.
        position = 0;
    } else {
        const float span = spacing * static_cast<float>(count - 1);
        const float turn = spacing * static_cast<float>(count);
        // Whole turns only, so that the row looks the same after a wrap as before it.
        if (position < -span) {
            position += turn * std::ceil((-span - position) / turn);
        }
        if (position > span) {
            position -= turn * std::ceil((position - span) / turn);
        }

        // The count of turns comes off the window's start as a plain number, not as a length: it can only
        // settle a tie, and the window stays about the middle.
        const float windowStart = position - span / 2;
        const float turns = RoundHalfEven(windowStart / span);
        first = RoundToInt((windowStart - turns) / spacing);
        viewIndexOffset = count * std::max(0, 1 - first / count);
    }

    float nearest = std::numeric_limits<float>::infinity();
    for (int slot = first; slot < first + count; ++slot) {
        const float x = spacing * static_cast<float>(slot) - position;
        // On a tie the slot on the left keeps the middle.
        if (std::abs(x) < nearest) {
            nearest = std::abs(x);
            zeroPaddingIndex = slot;
        }
        const Ref<RectTransform> item = displayList[(slot + viewIndexOffset) % count];
        viewList.push_back(item);
        if (item) {
            item->SetAnchoredPosition({x, item->AnchoredPosition().y});
        }
    }
}

void CentralSnapScrollView::WidenNearTheMiddle() {
    for (const Ref<RectTransform> item : displayList) {
        if (!item) {
            continue;
        }
        const float x = item->AnchoredPosition().x;
        const float farness = std::min(std::abs(x) / spacing, 1.0f);
        const float pushedOut = zeroSpacing * farness;
        item->SetAnchors(Axis::Horizontal, 0.5f, 0.5f);
        item->SetAnchoredPosition({x >= 0 ? x + pushedOut : x - pushedOut, item->AnchoredPosition().y});
        item->SetSize(Axis::Horizontal, spacing + 2 * zeroSpacing * (1 - farness));
    }
}

void CentralSnapScrollView::ReportCentralItem() {
    const int count = static_cast<int>(displayList.size());
    currentCentralViewIndex = zeroPaddingIndex;
    const int central = (zeroPaddingIndex + viewIndexOffset) % count;
    if (central != std::exchange(currentCentralIndex, central)) {
        OnIndexChanged.Invoke();
        IndexPositionChanged.Invoke();
    }
}

std::optional<int> CentralSnapScrollView::SlotToCentre(Ref<RectTransform> viewItem) const {
    const auto item = std::ranges::find(viewList, viewItem);
    if (item == viewList.end()) {
        return std::nullopt;
    }
    const auto central = std::ranges::find(viewList, displayList.at(currentCentralIndex));
    return currentCentralViewIndex + static_cast<int>(item - viewList.begin()) -
           static_cast<int>(central - viewList.begin());
}

Routine CentralSnapScrollView::Glide() {
    float speed = std::abs(velocity);
    const float direction = Sign(velocity);
    while (speed > 0) {
        speed -= Time::Delta() * inertia;
        // The last step may go back a little, where the speed has just turned negative.
        const float before = position;
        position += speed * direction;
        LayOut();
        if (position == before) {
            speed = 0;
        }
        if (speed > 0) {
            co_await NextFrame();
        }
    }
    // Within the glide, so that the handle of the glide also stops the snap: a glide spent in its first step
    // ends inside StartRoutine, before its handle is stored.
    co_await SnapTo(currentCentralViewIndex);
}

Routine CentralSnapScrollView::SnapTo(int viewIndex) {
    const float target = spacing * static_cast<float>(viewIndex);
    const float distance = std::abs(target - position);
    const float direction = Sign(target - position);
    float moved = 0;
    // Constant speed, so that every snap takes `snapTime`, however far it goes.
    while (moved < distance) {
        co_await NextFrame();
        const float rest = distance - moved;
        const float step = snapTime > 0 ? Time::Delta() * distance / snapTime : rest;
        position += std::min(step, rest) * direction;
        moved = step >= rest ? distance : moved + step;
        LayOut();
    }
}

}  // namespace VantorGames
