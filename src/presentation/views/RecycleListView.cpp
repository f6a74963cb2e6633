/*
 * Scrolls a column of rows of differing heights while only those in or near the viewport have a
 * holder. Drags, glides and jumps merely change _position; OnFrame turns it into what is seen. It
 * walks the rows from the top, adding up their heights, hands out and takes back holders on the
 * way, and then clamps, places and auto-scrolls. Nothing is shown until both a handler and items
 * have been given.
 */
#include "presentation/views/RecycleListView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "presentation/views/ViewItem.h"

using namespace Engine;

namespace VantorGames {
namespace {

/// Canvas units a frame that a glide loses each second.
constexpr float glideSlowing = 60;
/// Viewport lengths a second.
constexpr float autoScrollSpeed = 5;
/// A drag is the list's when it runs within 60 degrees of vertical.
constexpr float leastVerticalCosine = 0.5f;

}  // namespace

void RecycleListView::Describe(Type<RecycleListView>& type) {
    type.Field("topRecycleDelayOffset", &RecycleListView::topRecycleDelayOffset);
    type.Field("botRecycleDelayOffset", &RecycleListView::botRecycleDelayOffset);
    type.Field("emitDragEvents", &RecycleListView::emitDragEvents);
    type.Property("ItemCount", &RecycleListView::ItemCount);
    type.Property("Position", &RecycleListView::Position);
    type.Operation("ClearData", &RecycleListView::ClearData);
    type.Operation("SetPosition", &RecycleListView::SetPosition);
}

void RecycleListView::Init(Ref<IHandler> handler) {
    recursiveListViewHandler = handler;
}

void RecycleListView::AppendData(const std::vector<Value>& data) {
    for (const Value& each : data) {
        items.push_back(std::make_shared<ViewItem>(each));
    }
}

// An index equal to the item count is allowed and appends. The new row has no holder until a frame
// finds it in the band.
void RecycleListView::InsertAt(int index, Value data) {
    if (index < 0 || index > ItemCount()) {
        throw std::out_of_range(fmt::format("cannot insert at {} in a list of {} items", index, ItemCount()));
    }
    items.insert(items.begin() + index, std::make_shared<ViewItem>(std::move(data)));
}

void RecycleListView::ClearData() {
    // Holders go back before the items are dropped, since CacheHolder needs each item's data to
    // find the right spare list. The spares stay in the cache for the next data.
    for (const std::shared_ptr<ViewItem>& item : items) {
        CacheHolder(*item);
    }
    items.clear();
    _position = 0;
    // What is left of the old items would mislead the next ones: their first rows would count as lying above
    // the first one in sight and push the list down as they are measured, and it would chase the old target.
    LastFirstItemInVP = 0;
    targetScroll = nullptr;
    autoScroll = false;
}

void RecycleListView::ScrollTo(const Value& data) {
    if (const int index = FindIndex(data); index >= 0) {
        // The target is held as the item itself, not as an index, so a later InsertAt that shifts
        // the rows does not change it.
        targetScroll = items[index];
        autoScroll = true;
    }
}

void RecycleListView::SetPositionTO(const Value& data) {
    const int index = FindIndex(data);
    if (index < 0) {
        return;
    }

    // Rows above that were never measured count as one unit; they correct the position as they come in sight.
    LastFirstItemInVP = index;
    float above = 0;
    for (int before = 0; before < index; ++before) {
        above += items[before]->Height();
    }
    _position = above;
}

std::vector<Ref<SceneObject>> RecycleListView::GetAllView() const {
    std::vector<Ref<SceneObject>> views;
    for (const std::shared_ptr<ViewItem>& item : items) {
        if (item->rectTf) {
            const Ref<SceneObject> view = item->rectTf->GetObject();
            if (std::ranges::find(views, view) == views.end()) {
                views.push_back(view);
            }
        }
    }
    return views;
}

void RecycleListView::OnBeginDrag(const PointerEventData& event) {
    const float length = glm::length(event.delta);
    // A delta of (3, 2) has length 3.6, and 2 exceeds 1.8, so the list takes it; (2, 1) has length
    // 2.24, and 1 falls short of 1.12. A zero delta is not taken, nor is a drag that begins during
    // an auto-scroll.
    isDragging = std::abs(event.delta.y) > leastVerticalCosine * length && !autoScroll;
    if (isDragging) {
        endDragVelocity = 0;
    } else if (emitDragEvents) {
        relay.Begin(GetObject(), event);
    }
}

void RecycleListView::OnDrag(const PointerEventData& event) {
    if (!isDragging) {
        relay.Drag(event);
        return;
    }
    // Pointer deltas are divided by the canvas scale to get canvas units: 30 at scale 2 moves the
    // list by 15. The last step also becomes the speed at which Glide carries on.
    const float dragged = event.delta.y / ScaleFactor();
    _position += dragged;
    endDragVelocity = dragged;
}

void RecycleListView::OnEndDrag(const PointerEventData& /*event*/) {
    relay.End();
    isDragging = false;
}

void RecycleListView::OnDisable() {
    relay.End();
}

void RecycleListView::OnFrame() {
    if (items.empty() || !recursiveListViewHandler) {
        return;
    }

    Glide();
    if (_position < 0) {
        _position = 0;
        endDragVelocity = 0;
    }

    const float viewPortLength = SelfRect()->Size().y;
    float localPos = 0;
    int lastInView = -1;
    for (int index = 0; index < ItemCount(); ++index) {
        ViewItem& item = *items[index];
        // Heights are refreshed before the test, and ShowItem measures a new row before its height
        // is added to localPos. So with a viewport of 500, no offsets and rows that turn out 100
        // high, the first frame fills rows 0 to 5 and stops there, though unmeasured rows count as
        // one unit.
        item.UpdateHeight();
        const bool isInView = IsInViewPort(localPos, item.Height(), viewPortLength);
        if (isInView) {
            if (!item.rectTf) {
                ShowItem(index, viewPortLength);
            }
            lastInView = index;
        }
        // Stored for each row, in sight or not: ShowItem reads it for the previous row, AutoScroll
        // and FirstItemInView for rows anywhere in the list.
        item.UpdateLocalPos(localPos);
        if (!isInView) {
            CacheHolder(item);
        }
        localPos += item.Height();
    }

    ClampAtTheBottom(lastInView, localPos, viewPortLength);
    PlaceHolders();
    // Runs after the holders are placed, so its step shows in the next frame.
    AutoScroll(viewPortLength);
    LastFirstItemInVP = FirstItemInView(viewPortLength);
}

float RecycleListView::ScaleFactor() {
    if (!_canvas) {
        _canvas = GetComponentInParent<Canvas>();
    }
    return _canvas ? _canvas->ScaleFactor() : 1;
}

Ref<RectTransform> RecycleListView::SelfRect() {
    if (!_selfRectTf) {
        _selfRectTf = GetRectTransform();
    }
    return _selfRectTf;
}

// Touching an edge counts as in view. With position 250, rows 100 high, a viewport of 500 and no
// offsets, row 2 has its bottom at -50 and row 7 its top at -450, so both are in; row 1, bottom at
// 50, and row 8, top at -550, are out.
bool RecycleListView::IsInViewPort(float localPos, float height, float viewPortLength) const {
    // In the viewport's terms: 0 at its top, negative downwards.
    const float top = _position - localPos;
    const float bottom = top - height;
    return top >= -(viewPortLength + botRecycleDelayOffset) && bottom <= topRecycleDelayOffset;
}

Ref<SceneObject> RecycleListView::GetHolder(const Value& data) {
    const Ref<SceneObject> prefab = recursiveListViewHandler->GetPrefab(data);
    if (const auto spares = cache.find(prefab.Id()); spares != cache.end() && !spares->second.empty()) {
        const Ref<SceneObject> holder = spares->second.back();
        spares->second.pop_back();
        holder->SetActive(true);
        return holder;
    }
    return Instantiate(prefab, {.parent = GetObject()});
}

void RecycleListView::CacheHolder(ViewItem& item) {
    // Only an item with a holder asks for its template: most of a long list has none.
    if (!item.rectTf) {
        return;
    }
    std::vector<Ref<SceneObject>>& spares = cache[recursiveListViewHandler->GetPrefab(item.data).Id()];
    const Ref<SceneObject> holder = item.GetObjectHolderForRecycle();
    holder->SetActive(false);
    spares.push_back(holder);
}

int RecycleListView::FindIndex(const Value& data) const {
    const auto found =
        std::ranges::find_if(items, [&data](const auto& item) { return item->data.Equals(data); });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// With frames of 1/60 s a speed of 3 moves the list by 2, then by 1, and then stops. copysign
// keeps the direction, as the slowing works on the speed without its sign.
void RecycleListView::Glide() {
    if (isDragging || autoScroll) {
        return;
    }
    const float speed = std::abs(endDragVelocity) - Time::Delta() * glideSlowing;
    if (speed > 0) {
        endDragVelocity = std::copysign(speed, endDragVelocity);
        _position += endDragVelocity;
    } else {
        endDragVelocity = 0;
    }
}

void RecycleListView::ShowItem(int index, float viewPortLength) {
    ViewItem& item = *items[index];
    const float pitchBefore = item.Height();
    const Ref<SceneObject> holder = GetHolder(item.data);
    item.rectTf = holder->GetRectTransform();
    recursiveListViewHandler->UpdateView(item.data, holder);
    // Twice, as a size that a fitter settles can change what the groups around it ask for.
    Layout::RebuildNow(item.rectTf);
    Layout::RebuildNow(item.rectTf);
    item.UpdateHeight();

    // A row that grows above the first one in sight would push the rows in sight down.
    if (index < LastFirstItemInVP) {
        // If such a row grows from 1 to 100, the rows after it start 99 further down the content;
        // moving the position by the same 99 leaves them where they were on screen.
        _position += item.Height() - pitchBefore;
    }
    if (index > 0) {
        ViewItem& previous = *items[index - 1];
        // The previous row was judged before the position moved, and the move may have pushed it
        // out above the band.
        if (!IsInViewPort(previous.LocalPos(), previous.Height(), viewPortLength)) {
            CacheHolder(previous);
        }
    }
}

// With content of 1000 and a viewport of 500, a position of 620 goes back to 500. Content shorter
// than the viewport is held at 0 by the max. OnFrame has already returned for an empty list, so a
// lastInView of -1 cannot pass for the last row.
void RecycleListView::ClampAtTheBottom(int lastInView, float contentLength, float viewPortLength) {
    const bool isEndInView = lastInView == ItemCount() - 1;
    if (isEndInView && _position - contentLength > -viewPortLength) {
        _position = std::max(contentLength - viewPortLength, 0.0f);
        endDragVelocity = 0;
        autoScroll = false;
    }
}

void RecycleListView::PlaceHolders() {
    for (const std::shared_ptr<ViewItem>& item : items) {
        item->UpdatePosition(_position);
    }
}

void RecycleListView::AutoScroll(float viewPortLength) {
    if (!autoScroll) {
        return;
    }
    // targetScroll is set whenever autoScroll is on: ScrollTo sets the two together and ClearData
    // resets both.
    if (IsInViewPort(targetScroll->LocalPos(), targetScroll->Height(), viewPortLength)) {
        autoScroll = false;
        return;
    }
    // For a viewport of 500 and a frame of 0.02 s this is 50 units.
    const float step = Time::Delta() * autoScrollSpeed * viewPortLength;
    _position += targetScroll->LocalPos() < _position ? -step : step;
}

int RecycleListView::FirstItemInView(float viewPortLength) const {
    for (int index = 0; index < ItemCount(); ++index) {
        if (IsInViewPort(items[index]->LocalPos(), items[index]->Height(), viewPortLength)) {
            return index;
        }
    }
    return -1;
}

}  // namespace VantorGames
