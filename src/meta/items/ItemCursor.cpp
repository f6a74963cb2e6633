/*
 * Moves its own transform under whichever cell a list view reports as selected. Waking records the
 * starting parent and position and then subscribes; destruction unsubscribes. While it sits under
 * a cell the cursor belongs to that cell's hierarchy, so ReturnHome has to run before the cells
 * are destroyed.
 */
#include "meta/items/ItemCursor.h"

#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"

using namespace Engine;

void ItemCursor::Describe(Type<ItemCursor>& type) {
    type.Field("itemListView", &ItemCursor::m_ItemListView);
}

void ItemCursor::ReturnHome() {
    if (homeParent) {
        m_RectTransform->SetParent(homeParent, Keep::WorldPlacement);
        m_RectTransform->SetLocalPosition(homePosition);
    }
}

void ItemCursor::OnWake() {
    m_RectTransform = GetRectTransform();
    if (!m_ItemListView) {
        m_ItemListView = GetComponentInParent<ItemListView>();
    }
    // Home is recorded before subscribing, so no selection can move the cursor first.
    homeParent = m_RectTransform->Parent();
    homePosition = m_RectTransform->LocalPosition();
    m_ItemListView->onItemSelected.Add({this, &ItemCursor::OnItemSelected});
}

void ItemCursor::OnDestroy() {
    if (m_ItemListView) {
        m_ItemListView->onItemSelected.Remove({this, &ItemCursor::OnItemSelected});
    }
}

void ItemCursor::OnItemSelected(ItemListView::SelectedEventData eventData) {
    if (!eventData.itemCell) {
        return;
    }
    m_RectTransform->SetParent(eventData.itemCell->GetRectTransform(), Keep::WorldPlacement);
    // Keeping the world placement leaves an offset from the new parent, which this clears.
    m_RectTransform->SetLocalPosition(Vector3(0));
}
