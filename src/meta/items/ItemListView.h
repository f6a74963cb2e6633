#pragma once

#include <optional>
#include <vector>

#include "core/gui/ComposeCanvasElementVisibilityController.h"
#include "engine/object/EventList.h"
#include "meta/items/ItemCell.h"

namespace Engine {
class RectTransform;
}

/// A screen's list of the items of one manager, one cell each in the manager's order. The player picks one:
/// an owned item is put in use (unless the view only selects), a locked one is previewed. When the view goes,
/// it returns to the last owned item picked, so that a preview never outlives the screen.
class ItemListView : public ComposeCanvasElementVisibilityController {
public:
    /// What the view tells of a cell.
    struct BaseEventData {
        Engine::Ref<ItemCell> itemCell;
        Engine::Ref<ItemListView> itemListView;

        /// None without a cell.
        Engine::Ref<ItemSO> GetItemSO() const { return itemCell ? itemCell->Item() : nullptr; }
    };
    struct SelectedEventData : BaseEventData {};
    struct UsedEventData : BaseEventData {};
    struct PreviewedEventData : BaseEventData {};

    using Cells = std::vector<Engine::Ref<ItemCell>>;

    static void Describe(Engine::Type<ItemListView>& type);

    /// The manager's Use with the cell's item, which acts only on an unlocked one; told in every case.
    virtual void UseItem(Engine::Ref<ItemCell> itemCell);
    virtual void PreviewItem(Engine::Ref<ItemCell> itemCell);
    /// Builds a cell for each of the manager's items. Once built, it only selects the item in use again,
    /// when asked to.
    virtual void GenerateView(bool selectDefaultItem);
    virtual void UpdateView();
    /// Deselects the current cell and forgets it.
    virtual void ResetCurrentItemCell();
    virtual void ResetToLastOwnedSelectedItem();
    /// Destroys the cells. The last owned cell is still remembered.
    virtual void ClearAll();
    /// -1 when no cell shows it.
    virtual int FindIndexOf(Engine::Ref<ItemSO> item) const;
    virtual int FindIndexOf(Engine::Ref<ItemCell> itemCell) const;
    virtual void NotifyDatasetChanged();

    // These two throw std::out_of_range for an index outside the cells.
    virtual Engine::Ref<ItemCell> operator[](int index) const;
    virtual void Set(int index, Engine::Ref<ItemCell> itemCell);

    Engine::Ref<ItemCell> CurrentSelectedCell() const { return m_CurrentSelectedCell; }
    Engine::Ref<ItemCell> LastOwnedSelectedCell() const { return m_LastOwnedSelectedCell; }
    Engine::Ref<ItemManagerSO<>> GetItemManagerSO() const { return m_ItemManagerSO; }
    /// Rebuilds the cells for the new manager.
    void SetItemManagerSO(Engine::Ref<ItemManagerSO<>> value);
    /// Empty while no cells are built.
    Cells ItemCells() const { return m_ItemCells.value_or(Cells()); }

    Engine::EventList<> onDatasetChanged;
    Engine::EventList<UsedEventData> onItemUsed;
    Engine::EventList<SelectedEventData> onItemSelected;
    Engine::EventList<PreviewedEventData> onItemPreviewed;

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// Selects the cell of the item in use, unless it is the current one already.
    virtual void SelectDefaultItem();
    virtual void OnItemSelected(ItemCell::ClickedEventData eventData);
    virtual void OnItemSelected(Engine::Ref<ItemCell> itemCell, bool isForceSelect);
    virtual void NotifyEventItemSelected(Engine::Ref<ItemCell> itemCell);
    virtual void NotifyEventItemUsed(Engine::Ref<ItemCell> itemCell);
    virtual void NotifyEventItemPreviewed(Engine::Ref<ItemCell> itemCell);
    /// Moves the selection to the cell and tells the manager and the listeners.
    virtual void SelectItem(Engine::Ref<ItemCell> itemCell, bool isForceSelect);

private:
    bool m_AutoUseWhenSelect = true;
    bool m_SelectDefaultItemAtStart = true;
    Engine::Ref<ItemCell> m_ItemCellPrefab;
    Engine::Ref<Engine::RectTransform> m_ItemCellContainer;
    Engine::Ref<ItemManagerSO<>> m_ItemManagerSO;

    Engine::Ref<ItemCell> m_CurrentSelectedCell;
    Engine::Ref<ItemCell> m_LastOwnedSelectedCell;
    /// None until built; an empty list for a manager without items.
    std::optional<Cells> m_ItemCells;
};
