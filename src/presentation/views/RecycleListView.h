#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/object/Value.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/controls/DragRelay.h"

namespace Engine {
class Canvas;
}

namespace VantorGames {

/// A vertical list of any number of items that makes views, its holders, only for the items in and near
/// sight. A holder that scrolls out of sight goes back to a spare list of its template, and serves the next
/// item of that template that scrolls in. Each row is as high as its holder's own layout makes it. The list
/// follows vertical drags, glides on after a release and stops at both ends; it can scroll itself to an item,
/// and hands drags that are mostly sideways to the drag handler above it.
///
/// Holders go under the list's own object, whose rectangle is the viewport: give them a top anchor and pivot.
class RecycleListView : public Engine::Component,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    /// Supplies what the list shows. Whatever implements it must be an object that a Ref can hold.
    class IHandler {
    public:
        virtual ~IHandler() = default;
        /// The template of the holder for an item; always the same one for the same item.
        virtual Engine::Ref<Engine::SceneObject> GetPrefab(const Engine::Value& data) = 0;
        /// Fills a holder, new or reused, with the item.
        virtual void UpdateView(const Engine::Value& data, Engine::Ref<Engine::SceneObject> holder) = 0;
    };

    class ViewItem;

    static void Describe(Engine::Type<RecycleListView>& type);

    void Init(Engine::Ref<IHandler> handler);

    void AppendData(const std::vector<Engine::Value>& data);
    /// Throws std::out_of_range for an index beyond the items.
    void InsertAt(int index, Engine::Value data);
    int ItemCount() const { return static_cast<int>(items.size()); }
    /// Puts every holder aside and scrolls back to the top.
    void ClearData();

    /// Scrolls by itself, 5 viewport lengths a second, until the first item with that data touches the band
    /// in which items keep their holders. Nothing when no item has it.
    void ScrollTo(const Engine::Value& data);
    /// Jumps so that the first item with that data is at the top.
    void SetPositionTO(const Engine::Value& data);

    /// The distinct holders that items have now, in item order.
    std::vector<Engine::Ref<Engine::SceneObject>> GetAllView() const;

    /// How far the content's top is scrolled above the viewport's top, in canvas units.
    float Position() const { return _position; }
    void SetPosition(float value) { _position = value; }

    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;

protected:
    void OnDisable() override;

private:
    void OnFrame() override;

    float ScaleFactor();
    Engine::Ref<Engine::RectTransform> SelfRect();
    /// `localPos` is the item's distance from the content's top and `height` its pitch.
    bool IsInViewPort(float localPos, float height, float viewPortLength) const;
    /// A spare holder of the item's template, or a new one.
    Engine::Ref<Engine::SceneObject> GetHolder(const Engine::Value& data);
    void CacheHolder(ViewItem& item);
    /// Of the first item whose data is that one: the same object, or an equal number or text. -1 for none.
    int FindIndex(const Engine::Value& data) const;

    // The steps of a frame.
    void Glide();
    /// Gives the item at `index` a holder, filled and measured, and keeps the rows in sight where they were.
    void ShowItem(int index, float viewPortLength);
    void ClampAtTheBottom(int lastInView, float contentLength, float viewPortLength);
    void PlaceHolders();
    void AutoScroll(float viewPortLength);
    int FirstItemInView(float viewPortLength) const;

    float topRecycleDelayOffset = 0;  ///< Canvas units above the viewport in which items keep their holders.
    float botRecycleDelayOffset = 0;  ///< The same below it.
    bool autoScroll = false;
    std::shared_ptr<ViewItem> targetScroll;
    /// A vertical drag has the list. A new list counts as dragged until the first drag begins.
    bool isDragging = true;
    float endDragVelocity = 0;  ///< Canvas units a frame.
    bool emitDragEvents = false;
    float _position = 0;
    /// Takes the drags that are not the list's to the handler above it.
    Engine::DragRelay relay;
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::RectTransform> _selfRectTf;
    int LastFirstItemInVP = 0;
    std::vector<std::shared_ptr<ViewItem>> items;
    /// Spare holders by their template.
    std::map<Engine::ObjectId, std::vector<Engine::Ref<Engine::SceneObject>>> cache;
    Engine::Ref<IHandler> recursiveListViewHandler;
};

}  // namespace VantorGames
