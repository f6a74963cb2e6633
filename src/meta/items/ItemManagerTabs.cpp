/*
 * Hands the tab bar a callback that swaps the list view's manager, which rebuilds the cells.
 */
#include "meta/items/ItemManagerTabs.h"

#include "engine/content/Type.h"

using namespace Engine;

void ItemManagerTabs::Describe(Type<ItemManagerTabs>& type) {
    type.Field("tabbar", &ItemManagerTabs::tabbar);
    type.Field("itemListView", &ItemManagerTabs::itemListView);
    type.Field("itemManagers", &ItemManagerTabs::itemManagers);
}

void ItemManagerTabs::OnWake() {
    // The callback may be called after this component is gone; the checked reference then makes it
    // answer false.
    const Ref<ItemManagerTabs> self = this;
    tabbar->Init([self](int index) { return self && self->ShowTab(index); });
}

bool ItemManagerTabs::ShowTab(int index) {
    if (index < 0 || index >= static_cast<int>(itemManagers.size()) || !itemManagers[index]) {
        return false;
    }
    itemListView->SetItemManagerSO(itemManagers[index]);
    return true;
}
