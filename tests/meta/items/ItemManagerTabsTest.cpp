/*
 * Clicks through a tab bar with two item families and checks that one list view is handed the
 * manager of the chosen tab and rebuilds its cells from it. A click reaches the tab bar through
 * its button, ItemManagerTabs passes the matching manager to the list, and the list selects the
 * item that this family has in use. Tabs and managers are paired by their position in the two
 * lists, so both must keep the same order.
 */
#include "meta/items/ItemManagerTabs.h"

#include <gmock/gmock.h>

#include "engine/ui/controls/Button.h"
#include "meta/items/CollectionFixture.h"

using namespace Engine;

TEST(ItemManagerTabsTest, EachTabShowsItsOwnFamilyAndTheCurrentTabRebuildsNothing) {
    MetaGame game;
    WriteCrew(game);
    // This family borrows two items of the crew but has its own key and its own initial item, so
    // its selection is independent: Scout here, Ace among the bots.
    game.Write("assets/pair/in-use.yaml",
               "PPrefItemSOVariable: {key: pairInUse, itemSOList: pair/manager, initialValue: bots/Scout}");
    game.Write("assets/pair/manager.yaml", R"(
        GearManagerSO:
          initialValue: [bots/Jewel, bots/Scout]
          currentItemInUse: pair/in-use
          itemUsedEventCode: CollectionEventCode.OnGearUsed
          itemSelectedEventCode: CollectionEventCode.OnGearSelected
          itemUnlockedEventCode: CollectionEventCode.OnGearUnlocked
    )");
    game.Write("templates/plain-cell.yaml", R"(
        name: PlainCell
        rect: {size: [100, 100]}
        components: [Image, Button, ItemCell: {button: ., thumbnailImage: Picture}]
        children: [{name: Picture, rect: stretch, components: [Image]}]
    )");
    const auto screen = game.Spawn(R"(
        name: Screen
        rect: {size: [800, 800]}
        children:
          - name: Tabs
            rect: stretch
            components:
              - TabbarController: {tabButtons: [{btn: Bots, bg: Bots/Lit}, {btn: Pair, bg: Pair/Lit}]}
              - ItemManagerTabs: {tabbar: ., itemListView: ../List, itemManagers: [bots/manager, pair/manager]}
            children:
              - {name: Bots, rect: stretch, components: [Image, Button], children: [{name: Lit, components: [Image]}]}
              - name: Pair
                rect: stretch
                components: [Image, Button]
                children: [{name: Lit, active: false, components: [Image]}]
          - name: List
            rect: stretch
            components: [ItemListView: {itemCellPrefab: plain-cell, itemCellContainer: ., itemManagerSO: bots/manager}]
    )");
    // Lets the screen start and the list fill before its cells are read.
    game.Step(2);
    const auto list = screen->Find("List")->GetComponent<ItemListView>();
    const auto tap = [&screen](const char* tab) {
        screen->Find(tab)->GetComponent<Button>()->onClick.Invoke();
    };
    // Kept to compare by identity: a rebuild would create other cells, even for the same five
    // items.
    const auto cells = list->ItemCells();
    ASSERT_EQ(cells.size(), 5u);

    // The first tab is already current, so the list must hold the very same cells afterwards.
    tap("Tabs/Bots");
    EXPECT_EQ(list->ItemCells(), cells);

    tap("Tabs/Pair");
    EXPECT_EQ(list->GetItemManagerSO(), Content::Load<ItemManagerSO<>>("pair/manager"));
    ASSERT_EQ(list->ItemCells().size(), 2u);
    // Scout is second in the list but selected, so the selection follows the item in use and not
    // the first position.
    EXPECT_EQ(list->CurrentSelectedCell()->Item(), Bot("Scout"));
    EXPECT_TRUE(screen->Find("Tabs/Pair/Lit")->IsActive());
    EXPECT_FALSE(screen->Find("Tabs/Bots/Lit")->IsActive());

    // Coming back is a real change of tab, so the list is filled again with five cells and selects
    // Ace.
    tap("Tabs/Bots");
    EXPECT_EQ(list->ItemCells().size(), 5u);
    EXPECT_EQ(list->CurrentSelectedCell()->Item(), Bot("Ace"));
}
