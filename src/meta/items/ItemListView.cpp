/*
 * Builds one cell per item of a manager, follows clicks on the cells and passes each pick on to
 * the manager and to listeners. A click, the default selection and the return to the last owned
 * item all meet in OnItemSelected, which moves the selection through SelectItem and then deals
 * with the item by its unlock state. Between calls the view remembers the current cell and the
 * last picked cell whose item was unlocked. GenerateView builds only while the optional cell list
 * has no value, so a rebuild needs ClearAll first.
 */
#include "meta/items/ItemListView.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "meta/items/ItemCursor.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;

void ItemListView::Describe(Type<ItemListView>& type) {
    type.Base<ComposeCanvasElementVisibilityController>();
    type.Field("onDatasetChanged", &ItemListView::onDatasetChanged);
    type.Field("onItemUsed", &ItemListView::onItemUsed);
    type.Field("onItemSelected", &ItemListView::onItemSelected);
    type.Field("onItemPreviewed", &ItemListView::onItemPreviewed);
    type.Field("autoUseWhenSelect", &ItemListView::m_AutoUseWhenSelect);
    type.Field("selectDefaultItemAtStart", &ItemListView::m_SelectDefaultItemAtStart);
    type.Field("itemCellPrefab", &ItemListView::m_ItemCellPrefab);
    type.Field("itemCellContainer", &ItemListView::m_ItemCellContainer);
    type.Field("itemManagerSO", &ItemListView::m_ItemManagerSO);
    type.Operation("GenerateView", &ItemListView::GenerateView);
    type.Operation("UpdateView", &ItemListView::UpdateView);
    type.Operation("ResetCurrentItemCell", &ItemListView::ResetCurrentItemCell);
    type.Operation("ResetToLastOwnedSelectedItem", &ItemListView::ResetToLastOwnedSelectedItem);
    type.Operation("ClearAll", &ItemListView::ClearAll);
    type.Operation("SetItemManagerSO", &ItemListView::SetItemManagerSO);
}

void ItemListView::OnStart() {
    // If SetItemManagerSO has built the cells before the start, this call finds them and at most
    // selects the default item.
    GenerateView(m_SelectDefaultItemAtStart);
}

void ItemListView::OnDestroy() {
    // Undoes a preview: after owned A and then locked B were picked, the current cell is B and the
    // last owned one A, so A is selected again, and used again when m_AutoUseWhenSelect is set.
    ResetToLastOwnedSelectedItem();
}

void ItemListView::UseItem(Ref<ItemCell> itemCell) {
    m_ItemManagerSO->Use(itemCell->Item().Share());
    NotifyEventItemUsed(itemCell);
}

void ItemListView::PreviewItem(Ref<ItemCell> itemCell) {
    NotifyEventItemPreviewed(itemCell);
}

void ItemListView::GenerateView(bool selectDefaultItem) {
    if (!m_ItemManagerSO) {
        return;
    }
    if (m_ItemCells) {
        if (selectDefaultItem) {
            SelectDefaultItem();
        }
        return;
    }

    // The list has a value from here on, even for a manager without items, so a second call takes
    // the branch above instead of building again.
    Cells& cells = m_ItemCells.emplace();
    const auto items = m_ItemManagerSO->Items();
    for (const auto& item : *items) {
        const Ref<ItemCell> cell =
            Instantiate(m_ItemCellPrefab, {.parent = m_ItemCellContainer->GetObject()});
        cell->GetTransform()->SetLocalScale(Vector3(1));
        cell->onItemClicked.Add({this, &ItemListView::OnItemSelected});
        cell->Initialize(item, m_ItemManagerSO);
        cells.push_back(cell);
    }

    // A selection made now may read where the cells are, before the next layout would place them.
    if (const auto fitter = m_ItemCellContainer->GetObject()->GetComponent<ContentSizeFitter>()) {
        fitter->Recompute(Axis::Horizontal);
        fitter->Recompute(Axis::Vertical);
    }
    // Selected before the dataset notice, so that onDatasetChanged listeners find the cells and
    // the selection in place.
    if (selectDefaultItem) {
        SelectDefaultItem();
    }
    NotifyDatasetChanged();
}

void ItemListView::UpdateView() {
    // ItemCells() returns a copy, so the loop still walks a valid list if a cell's update leads to
    // a rebuild.
    for (const Ref<ItemCell> cell : ItemCells()) {
        if (cell) {
            cell->UpdateView();
        }
    }
}

void ItemListView::ResetCurrentItemCell() {
    if (m_CurrentSelectedCell) {
        m_CurrentSelectedCell->Deselect();
    }
    m_CurrentSelectedCell = nullptr;
}

void ItemListView::ResetToLastOwnedSelectedItem() {
    if (!m_ItemCells || !m_LastOwnedSelectedCell || m_LastOwnedSelectedCell == m_CurrentSelectedCell) {
        return;
    }
    OnItemSelected(m_LastOwnedSelectedCell, true);
}

void ItemListView::ClearAll() {
    if (!m_ItemCells) {
        return;
    }
    // Deselect is called on the current cell, so this has to run while that cell still exists.
    ResetCurrentItemCell();
    for (const Ref<ItemCell> cell : *m_ItemCells) {
        if (!cell) {
            continue;
        }
        // A cursor that sits on a cell is not part of it, and must outlive it.
        for (const Ref<ItemCursor> cursor :
             cell->GetComponentsInChildren<ItemCursor>(Search::IncludeInactive)) {
            cursor->ReturnHome();
        }
        // At once, so that the new cells of a rebuild in the same frame are laid out alone.
        DestroyNow(cell->GetObject());
    }
    // Reset rather than emptied: an empty list would still count as built, and GenerateView would
    // then create nothing.
    m_ItemCells.reset();
    NotifyDatasetChanged();
}

int ItemListView::FindIndexOf(Ref<ItemSO> item) const {
    if (!item || !m_ItemCells) {
        return -1;
    }
    // Null cells are passed over, and the distance from the start is the index: a match in the
    // third cell gives 2.
    const auto found = std::ranges::find_if(
        *m_ItemCells, [item](Ref<ItemCell> cell) { return cell && cell->Item() == item; });
    return found == m_ItemCells->end() ? -1 : static_cast<int>(found - m_ItemCells->begin());
}

int ItemListView::FindIndexOf(Ref<ItemCell> itemCell) const {
    if (!m_ItemCells) {
        return -1;
    }
    const auto found = std::ranges::find(*m_ItemCells, itemCell);
    return found == m_ItemCells->end() ? -1 : static_cast<int>(found - m_ItemCells->begin());
}

void ItemListView::NotifyDatasetChanged() {
    onDatasetChanged.Invoke();
}

Ref<ItemCell> ItemListView::operator[](int index) const {
    if (!m_ItemCells) {
        throw std::out_of_range("the view has no cells");
    }
    // A negative index turns into a huge size_t, so at() rejects it with the same exception as one
    // past the end.
    return m_ItemCells->at(static_cast<size_t>(index));
}

void ItemListView::Set(int index, Ref<ItemCell> itemCell) {
    if (!m_ItemCells) {
        throw std::out_of_range("the view has no cells");
    }
    // Only the slot changes: the cell that was there is not destroyed, and the clicks of the new
    // one are not subscribed to here.
    m_ItemCells->at(static_cast<size_t>(index)) = itemCell;
}

void ItemListView::SetItemManagerSO(Ref<ItemManagerSO<>> value) {
    // Set before the old cells go, so listeners told by ClearAll already read the new manager,
    // with no cells; the build then tells them a second time. A null manager leaves the view
    // empty.
    m_ItemManagerSO = value;
    ClearAll();
    if (value) {
        GenerateView(m_SelectDefaultItemAtStart);
    }
}

void ItemListView::SelectDefaultItem() {
    if (!m_ItemCells || m_ItemCells->empty() || !m_ItemManagerSO) {
        return;
    }
    const Ref<ItemSO> inUse = m_ItemManagerSO->CurrentItemInUse();
    if (!inUse || (m_CurrentSelectedCell && m_CurrentSelectedCell->Item() == inUse)) {
        return;
    }
    // The item in use need not be among the cells; the index is then -1 and the selection stays as
    // it is.
    if (const int index = FindIndexOf(inUse); index >= 0) {
        OnItemSelected((*m_ItemCells)[static_cast<size_t>(index)], true);
    }
}

void ItemListView::OnItemSelected(ItemCell::ClickedEventData eventData) {
    OnItemSelected(eventData.GetItemCell(), false);
}

void ItemListView::OnItemSelected(Ref<ItemCell> itemCell, bool isForceSelect) {
    // A click on the current cell ends here, so it neither uses nor previews the item again.
    if (!itemCell || itemCell == m_CurrentSelectedCell) {
        return;
    }
    SelectItem(itemCell, isForceSelect);

    if (ItemSOHelper::IsUnlocked(*itemCell->Item())) {
        m_LastOwnedSelectedCell = itemCell;
        if (m_AutoUseWhenSelect) {
            UseItem(itemCell);
        }
    } else {
        PreviewItem(itemCell);
    }
}

void ItemListView::NotifyEventItemSelected(Ref<ItemCell> itemCell) {
    onItemSelected.Invoke({{itemCell, this}});
}

void ItemListView::NotifyEventItemUsed(Ref<ItemCell> itemCell) {
    onItemUsed.Invoke({{itemCell, this}});
}

void ItemListView::NotifyEventItemPreviewed(Ref<ItemCell> itemCell) {
    onItemPreviewed.Invoke({{itemCell, this}});
}

void ItemListView::SelectItem(Ref<ItemCell> itemCell, bool isForceSelect) {
    // Read before the member is overwritten, because the manager is told both items; on a first
    // pick it is null and none is passed as the previous item.
    const Ref<ItemCell> previous = m_CurrentSelectedCell;
    if (previous) {
        previous->Deselect();
    }
    m_CurrentSelectedCell = itemCell;
    itemCell->Select(isForceSelect);
    itemCell->UpdateView();
    m_ItemManagerSO->Select(itemCell->Item().Share(), previous ? previous->Item().Share() : nullptr);
    NotifyEventItemSelected(itemCell);
}
