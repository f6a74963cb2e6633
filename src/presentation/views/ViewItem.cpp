/*
 * Keeps a list item's holder in step with the item: its measured height, its place for a scroll
 * position, and its release for reuse.
 */
#include "presentation/views/ViewItem.h"

#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace VantorGames {

void RecycleListView::ViewItem::UpdateHeight() {
    if (rectTf) {
        height = rectTf->Size().y;
    }
}

void RecycleListView::ViewItem::UpdatePosition(float viewPos) {
    if (rectTf) {
        rectTf->SetAnchoredPosition({rectTf->AnchoredPosition().x, viewPos - localPos});
    }
}

Ref<SceneObject> RecycleListView::ViewItem::GetObjectHolderForRecycle() {
    if (!rectTf) {
        return nullptr;
    }
    // Clearing rectTf makes the two updates above do nothing, while the last measured height stays
    // for the layout.
    return std::exchange(rectTf, nullptr)->GetObject();
}

}  // namespace VantorGames
