#pragma once

#include <vector>

#include "core/gui/ISelectionResponse.h"
#include "core/gui/TextAdapter.h"
#include "engine/object/CallbackList.h"
#include "engine/scene/Component.h"
#include "meta/items/ItemManagerSO.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// One item in a list of items: its picture, a lock over it while the item is locked, and the selection
/// responses that mark it as the chosen one. A press tells whoever listens to onItemClicked.
class ItemCell : public Engine::Component {
public:
    /// What a press on a cell hands on.
    class ClickedEventData {
    public:
        explicit ClickedEventData(Engine::Ref<ItemCell> itemCell) : itemCell(itemCell) {}

        Engine::Ref<ItemCell> GetItemCell() const { return itemCell; }

    private:
        Engine::Ref<ItemCell> itemCell;
    };

    static void Describe(Engine::Type<ItemCell>& type);

    /// Runs every selection response, in order.
    virtual void Select(bool isForceSelect);
    virtual void Deselect();
    /// Shows the item and answers the button from now on. An empty item leaves the cell as it is.
    virtual void Initialize(Engine::Ref<ItemSO> item, Engine::Ref<ItemManagerSO<>> itemManagerSO);
    /// Draws the picture again and shows the lock exactly while the item is locked.
    virtual void UpdateView();

    Engine::Ref<ItemSO> Item() const { return m_ItemSO; }
    Engine::Ref<ItemManagerSO<>> GetItemManagerSO() const { return m_ItemManagerSO; }

    Engine::CallbackList<ClickedEventData> onItemClicked;

protected:
    virtual void NotifyEventItemClicked(ClickedEventData eventData);
    virtual void OnItemClicked();

private:
    /// The authored responses, or else those on the cell's own object, found once there are some.
    const std::vector<Engine::Ref<ISelectionResponse>>& SelectionResponses();

    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_ThumbnailImage;
    Engine::Ref<Engine::Image> m_ThumbnailLock;  ///< Optional.
    /// Optional: the label that shows the item's name.
    Quenloft::GUI::TextAdapter m_NameText;
    Engine::Ref<ItemSO> m_ItemSO;
    Engine::Ref<ItemManagerSO<>> m_ItemManagerSO;
    std::vector<Engine::Ref<ISelectionResponse>> m_SelectionResponses;
};
