#pragma once

#include "presentation/views/RecycleListView.h"

namespace VantorGames {

/// One item of a recycling list: the caller's data, and the holder that shows it while it is in sight.
class RecycleListView::ViewItem {
public:
    explicit ViewItem(Engine::Value data) : data(std::move(data)) {}

    /// The pitch of its row: one unit more than its holder was high when last measured.
    float Height() const { return height + 1; }
    /// Measures the holder, if it has one.
    void UpdateHeight();
    /// Gives the holder the anchored y `viewPos - LocalPos()`, with `viewPos` the list's scroll position; its
    /// x stays as it was.
    void UpdatePosition(float viewPos);
    /// Lets go of the holder and returns its object; none without one.
    Engine::Ref<Engine::SceneObject> GetObjectHolderForRecycle();

    /// Its distance from the top of the content.
    float LocalPos() const { return localPos; }
    void UpdateLocalPos(float value) { localPos = value; }

    Engine::Value data;
    float height = 0;  ///< 0 until its holder is first measured.
    Engine::Ref<Engine::RectTransform> rectTf;

private:
    float localPos = 0;
};

}  // namespace VantorGames
