#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "meta/items/ItemListView.h"

/// The mark on the chosen cell of an item list: it moves onto each cell that the view selects, and sits on
/// the cell's pivot.
class ItemCursor : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemCursor>& type);

    /// Back where it was when it woke, off any cell. The view does this before it destroys its cells.
    void ReturnHome();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void OnItemSelected(ItemListView::SelectedEventData eventData);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    /// The view on the cursor's own object or above it, unless another is authored.
    Engine::Ref<ItemListView> m_ItemListView;

    Engine::Ref<Engine::Transform> homeParent;
    Engine::Vector3 homePosition;
};
