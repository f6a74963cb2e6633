/*
 * Ties one item to a button, a picture, a lock and a label. Initialize stores the item, hooks the
 * button and draws through UpdateView; a press then passes from OnItemClicked through
 * NotifyEventItemClicked to the listeners of onItemClicked. A press does not select the cell by
 * itself: Select and Deselect run when something calls them, and they only pass the call on to the
 * selection responses.
 */
#include "meta/items/ItemCell.h"

#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;

void ItemCell::Describe(Type<ItemCell>& type) {
    type.Field("button", &ItemCell::m_Button);
    type.Field("thumbnailImage", &ItemCell::m_ThumbnailImage);
    type.Field("thumbnailLock", &ItemCell::m_ThumbnailLock);
    type.Field("nameText", &ItemCell::m_NameText);
    type.Field("itemSO", &ItemCell::m_ItemSO);
    type.Field("itemManagerSO", &ItemCell::m_ItemManagerSO);
    type.Field("selectionResponses", &ItemCell::m_SelectionResponses);
    type.Operation("Select", &ItemCell::Select);
    type.Operation("Deselect", &ItemCell::Deselect);
    type.Operation("UpdateView", &ItemCell::UpdateView);
}

void ItemCell::Select(bool isForceSelect) {
    for (const Ref<ISelectionResponse> response : SelectionResponses()) {
        // An authored list may hold empty entries, which are passed over.
        if (response) {
            response->Select(isForceSelect);
        }
    }
}

void ItemCell::Deselect() {
    for (const Ref<ISelectionResponse> response : SelectionResponses()) {
        if (response) {
            response->Deselect();
        }
    }
}

void ItemCell::Initialize(Ref<ItemSO> item, Ref<ItemManagerSO<>> itemManagerSO) {
    if (!item) {
        return;
    }
    GetObject()->SetName(ItemSOHelper::GetDisplayName(*item));
    // The item must be stored before UpdateView runs, because that returns early without one.
    m_ItemSO = item;
    m_ItemManagerSO = itemManagerSO;

    // A cell may be initialised again; its press must still be told once.
    m_Button->onClick.Remove({this, &ItemCell::OnItemClicked});
    m_Button->onClick.Add({this, &ItemCell::OnItemClicked});
    UpdateView();
}

void ItemCell::UpdateView() {
    if (!m_ItemSO) {
        return;
    }
    // The image that comes back replaces the stored one, so the next redraw starts from it.
    m_ThumbnailImage = ItemSOHelper::CreateIconImage(*m_ItemSO, m_ThumbnailImage);
    if (m_ThumbnailLock) {
        m_ThumbnailLock->GetObject()->SetActive(!ItemSOHelper::IsUnlocked(*m_ItemSO));
    }
    m_NameText.SetText(ItemSOHelper::GetDisplayName(*m_ItemSO));
}

void ItemCell::NotifyEventItemClicked(ClickedEventData eventData) {
    onItemClicked.Invoke(eventData);
}

void ItemCell::OnItemClicked() {
    NotifyEventItemClicked(ClickedEventData(this));
}

const std::vector<Ref<ISelectionResponse>>& ItemCell::SelectionResponses() {
    // An empty search result is not remembered as final: the next call searches again, so
    // responses added later are still found.
    if (m_SelectionResponses.empty()) {
        m_SelectionResponses = GetComponents<ISelectionResponse>();
    }
    return m_SelectionResponses;
}
