#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "meta/items/ItemListView.h"
#include "presentation/views/TabbarController.h"

/// Turns a tab bar into a switch between item families: each tab shows its own manager's items in one list.
class ItemManagerTabs : public Engine::Component {
public:
    static void Describe(Engine::Type<ItemManagerTabs>& type);

protected:
    void OnWake() override;

private:
    bool ShowTab(int index);

    Engine::Ref<VantorGames::TabbarController> tabbar;
    Engine::Ref<ItemListView> itemListView;
    /// One a tab, in the tabs' order.
    std::vector<Engine::Ref<ItemManagerSO<>>> itemManagers;
};
