#pragma once

#include <optional>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/object/EventList.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {
class Canvas;
}

namespace VantorGames {

/// A horizontal row of items that wraps round without end. One number, the scroll position, places them all:
/// they stand one spacing apart about the middle of the view, and the one nearest the middle is drawn wider,
/// with extra room on both sides. A drag moves the row; on release it glides on, slows down, and settles with
/// the nearest item exactly in the middle.
///
/// A row of one item keeps it in the middle whatever is done to it, and a row of none stays at position 0.
class CentralSnapScrollView : public Engine::Component,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler,
                              public Engine::IBeginDragHandler {
public:
    static void Describe(Engine::Type<CentralSnapScrollView>& type);

    /// The items in their fixed order. The row starts with the first in the middle.
    void Init(std::vector<Engine::Ref<Engine::RectTransform>> childElements);
    /// Slides the item to the middle in `snapTime`. Ignored while blocked, or for an item not in the row.
    void ScrollToItem(Engine::Ref<Engine::RectTransform> viewItem);
    /// Puts the item in the middle at once, blocked or not. Ignored for an item not in the row.
    void SetPosition(Engine::Ref<Engine::RectTransform> viewItem);

    /// Of the item in the middle, in the order given to Init.
    int CurrentCentralIndex() const { return currentCentralIndex; }
    /// While blocked, drags and ScrollToItem do nothing.
    bool IsBlock() const { return isBlock; }
    void SetIsBlock(bool value) { isBlock = value; }
    /// In canvas units: 0 with the first item in the middle, one spacing for each slot to the right.
    float Position() const { return position; }

    void OnDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;
    void OnBeginDrag(const Engine::PointerEventData& event) override;

    /// When another item has come to the middle.
    Engine::EventList<> OnIndexChanged;
    /// Right after OnIndexChanged, for code.
    Engine::CallbackList<> IndexPositionChanged;

protected:
    void OnStart() override;

private:
    void CheckSpacing() const;

    float ScaleFactor();
    /// Brings the position into the row's span and places every item by it.
    void LayOut();
    /// Wraps the position, fills the slots about it and finds the one nearest the middle.
    void PlaceInSlots();
    void WidenNearTheMiddle();
    void ReportCentralItem();
    /// The virtual slot that would bring the item to the middle; none when it is not in the row.
    std::optional<int> SlotToCentre(Engine::Ref<Engine::RectTransform> viewItem) const;

    Engine::Routine Glide();
    Engine::Routine SnapTo(int viewIndex);

    Engine::RoutineHandle snapCR;
    Engine::Ref<Engine::Canvas> _canvas;
    std::vector<Engine::Ref<Engine::RectTransform>> childElements;
    int currentCentralIndex = 0;
    int currentCentralViewIndex = 0;
    float position = 0;
    float spacing = 300;       ///< Canvas units from one slot to the next.
    float zeroSpacing = 300;   ///< The extra room on each side of the item in the middle.
    int zeroPaddingIndex = 0;  ///< The slot nearest the middle, as of the last layout.
    float snapTime = 0.2f;     ///< Seconds.
    float inertia = 100;       ///< How fast a glide slows: canvas units a frame, lost each second.
    bool autoInit = true;      ///< Takes the children for items when it starts.
    float velocity = 0;        ///< The last drag step, reversed: canvas units a drag event.
    bool isBlock = false;
    bool hasDisplayList = false;
    std::vector<Engine::Ref<Engine::RectTransform>> displayList;
    /// The items in slot order, left to right.
    std::vector<Engine::Ref<Engine::RectTransform>> viewList;
    /// Added to a slot to find its item in the display list: a whole number of turns that makes it positive.
    int viewIndexOffset = 0;
};

}  // namespace VantorGames
