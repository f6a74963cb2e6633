/*
 * Checks the list view against a small cell template: how it builds cells from a manager, what a
 * pick does to an owned or a locked item, and what it leaves behind when it is destroyed or given
 * another manager. The fixture's listeners write each thing the view tells into one list of
 * strings, so a test can compare the exact order of events and then empty the list. Raises on the
 * event bus are logged apart from that. The view builds its cells at the first step after the
 * spawn, so most tests step once before they look.
 */
#include "meta/items/ItemListView.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/BusLog.h"
#include "meta/MetaGame.h"
#include "meta/items/ItemCursor.h"
#include "meta/items/ItemManagementEventCode.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Three hats, of which red is in use, blue is owned and gold is locked; and two caps, of which black is in
/// use. A cell marks its selection by showing its Mark.
class ItemListViewTest : public testing::Test {
protected:
    // Red has no unlock module and blue has one that starts unlocked, the two ways for an item to
    // be owned here. Gold has a price and no such default, and so starts locked.
    ItemListViewTest() {
        game.Write("assets/hats/red.yaml", R"(
            ItemSO:
              itemModules:
                - NameItemModule: {displayName: Red}
                - MonoImageItemModule: {thumbnailImage: art/ui/badge.svg, thumbnailTintColor: "#E8453C"}
        )");
        game.Write("assets/hats/blue.yaml", R"(
            ItemSO: {itemModules: [NameItemModule: {displayName: Blue}, UnlockableItemModule: {defaultIsUnlocked: true}]}
        )");
        game.Write("assets/hats/gold.yaml", R"(
            ItemSO:
              guid: gold-hat
              itemModules:
                - NameItemModule: {displayName: Gold}
                - UnlockableItemModule: {unlockRequirementTree: {Requirement_Currency: {requiredAmountOfCurrency: 100}}}
        )");
        game.Write("assets/caps/white.yaml", "ItemSO: {itemModules: [NameItemModule: {displayName: White}]}");
        game.Write("assets/caps/black.yaml", "ItemSO: {itemModules: [NameItemModule: {displayName: Black}]}");
        WriteManager("hats", "[hats/red, hats/blue, hats/gold]", "hats/red");
        // Black is in use though it stands second, so a view that simply started on the first cell
        // would fail.
        WriteManager("caps", "[caps/white, caps/black]", "caps/black");
        // The cell names its own children for picture, lock and mark. Mark starts inactive, so a
        // cell never selected reads as unmarked.
        game.Write("templates/hat-cell.yaml", R"(
            name: HatCell
            rect: {size: [300, 300]}
            components:
              - Image
              - Button
              - ItemCell: {button: ., thumbnailImage: Picture, thumbnailLock: Lock}
              - OutlineImageSelectionResponse: {outlineImage: Mark, behaviour: SetActive}
            children:
              - {name: Picture, rect: stretch, components: [Image]}
              - {name: Lock, rect: stretch, components: [Image]}
              - {name: Mark, rect: stretch, active: false, components: [Image]}
        )");
    }

    /// The manager's own codes are not under test: they only have to be set.
    void WriteManager(const std::string& name, const std::string& items, const std::string& inUse) {
        // Doubled braces come out as single ones, and {0} is the folder name: "hats" gives the key
        // hatsInUse and the list hats/manager.
        game.Write(
            "assets/" + name + "/in-use.yaml",
            fmt::format("PPrefItemSOVariable: {{key: {0}InUse, itemSOList: {0}/manager, initialValue: {1}}}",
                        name, inUse));
        // The codes belong to other events, so whatever is raised under them stays out of the logs
        // the tests keep on ItemManagementEventCode.
        game.Write("assets/" + name + "/manager.yaml", fmt::format(R"(
            ItemManagerSO<void>:
              initialValue: {1}
              itemUsedEventCode: EconomyEventCode.OnPurchaseItemCompleted
              itemSelectedEventCode: EconomyEventCode.OnPurchaseUnaffordableItem
              itemUnlockedEventCode: LevelEventCode.OnWinLevel
              currentItemInUse: {0}/in-use
        )",
                                                                   name, items));
    }

    /// A view of the hats with a cursor, which writes down what it tells. It starts at the next step.
    Ref<ItemListView> SpawnView(const std::string& options = "") {
        // The options are YAML entries set behind the manager's, with a comma added if there are
        // any: "autoUseWhenSelect: false" becomes one more field of the view. The view returned
        // sits on Hats, a child of the spawned Screen, and this is why some helpers and tests go
        // through its parent.
        const auto view = game.Spawn<ItemListView>(fmt::format(R"(
            name: Screen
            rect: {{size: [1000, 1400]}}
            children:
              - name: Hats
                rect: stretch
                components:
                  - ItemListView: {{itemCellPrefab: hat-cell, itemCellContainer: Grid, itemManagerSO: hats/manager{}}}
                children:
                  - name: Grid
                    rect: {{anchor: stretch-top}}
                    components:
                      - GridLayoutGroup: {{cellSize: [300, 300], constraint: FixedColumnCount, constraintCount: 3}}
                      - ContentSizeFitter: {{vertical: Preferred}}
                  - {{name: Cursor, rect: {{size: [320, 320]}}, components: [ItemCursor]}}
        )",
                                                               options.empty() ? "" : ", " + options));
        // The listeners are added before the first step, so they also hear the selection the view
        // makes as it starts.
        view->onDatasetChanged.Add(Listener<>::Unowned([this] { told.push_back("dataset"); }));
        view->onItemSelected.Add(Listener<ItemListView::SelectedEventData>::Unowned(
            [this](const ItemListView::BaseEventData& data) { Tell("selected", data); }));
        view->onItemUsed.Add(Listener<ItemListView::UsedEventData>::Unowned(
            [this](const ItemListView::BaseEventData& data) { Tell("used", data); }));
        view->onItemPreviewed.Add(Listener<ItemListView::PreviewedEventData>::Unowned(
            [this](const ItemListView::BaseEventData& data) { Tell("previewed", data); }));
        return view;
    }

    // Writes an entry such as "used Blue", from the event's name and the item's display name, and
    // checks on the way that the event names its view.
    void Tell(const std::string& what, const ItemListView::BaseEventData& data) {
        EXPECT_TRUE(data.itemListView);
        told.push_back(what + " " + ItemSOHelper::GetDisplayName(*data.GetItemSO()));
    }

    /// What the view has told since the last call.
    std::vector<std::string> Told() { return std::exchange(told, {}); }

    static std::shared_ptr<ItemSO> Item(const std::string& name) {
        return Content::Load<ItemSO>(name).Share();
    }
    static Ref<ItemManagerSO<>> Manager(const std::string& name) {
        return Content::Load<ItemManagerSO<>>(name + "/manager");
    }
    // An unknown item gives a null reference here, because indexing the view with a position out
    // of range throws.
    static Ref<ItemCell> CellOf(const Ref<ItemListView>& view, const std::string& item) {
        const int index = view->FindIndexOf(Item(item));
        return index < 0 ? nullptr : (*view)[index];
    }
    // Goes through the button, so the whole path from press to selection is tested.
    static void Click(const Ref<ItemCell>& cell) { cell->GetComponent<Button>()->onClick.Invoke(); }
    static bool IsMarked(const Ref<ItemCell>& cell) { return cell->GetObject()->Find("Mark")->IsActive(); }
    static bool IsLocked(const Ref<ItemCell>& cell) { return cell->GetObject()->Find("Lock")->IsActive(); }
    // The cursor may sit right under the view or inside one of its cells. A search from the view's
    // parent finds it in both places.
    static Ref<SceneObject> CursorOf(const Ref<ItemListView>& view) {
        return view->GetObject()->Parent()->GetComponentInChildren<ItemCursor>()->GetObject();
    }
    // Being a child of the cell is not enough: the cursor must also have lost any offset from the
    // place it came from.
    static bool IsCursorOn(const Ref<ItemListView>& view, const Ref<ItemCell>& cell) {
        const auto cursor = CursorOf(view);
        return cursor->Parent() == cell->GetObject() && cursor->GetTransform()->LocalPosition() == Vector3(0);
    }

    MetaGame game;
    std::vector<std::string> told;
};

}  // namespace

TEST_F(ItemListViewTest, BuildsACellForEachItemInOrderAndStartsOnTheItemInUse) {
    const auto view = SpawnView();
    // Made before the step, so that it catches the raise of the starting selection.
    const BusLog selected(ItemManagementEventCode::OnItemSelected);
    game.Step();

    std::vector<std::string> names;
    for (const Ref<ItemCell> cell : view->ItemCells()) {
        names.push_back(cell->Name());
        // Being put into the grid must not leave a cell scaled.
        EXPECT_EQ(cell->GetTransform()->LocalScale(), Vector3(1));
        EXPECT_EQ(cell->GetItemManagerSO(), Manager("hats"));
    }
    EXPECT_THAT(names, ElementsAre("Red", "Blue", "Gold"));
    const auto red = CellOf(view, "hats/red");
    const auto picture = red->GetObject()->Find("Picture")->GetComponent<Image>();
    EXPECT_TRUE(picture->GetSprite());
    EXPECT_EQ(picture->GetColor(), Color::FromHex("#E8453C"));
    EXPECT_FALSE(IsLocked(red));
    EXPECT_FALSE(IsLocked(CellOf(view, "hats/blue")));
    EXPECT_TRUE(IsLocked(CellOf(view, "hats/gold")));

    // The item in use is selected and used before the view tells that its data has changed, so a
    // listener to that event finds the selection in place.
    EXPECT_THAT(Told(), ElementsAre("selected Red", "used Red", "dataset"));
    EXPECT_EQ(view->CurrentSelectedCell(), red);
    EXPECT_EQ(view->LastOwnedSelectedCell(), red);
    EXPECT_TRUE(IsMarked(red));
    EXPECT_TRUE(IsCursorOn(view, red));
    ASSERT_EQ(selected.raises.size(), 1u);
    EXPECT_EQ(selected.raises[0].TryGet<ItemSO>(1), Item("hats/red"));
    // The payload holds the new item in slot 1 and the one selected before it in slot 2, which is
    // empty for the first selection.
    EXPECT_TRUE(selected.raises[0][2].IsNone());

    // Built once: the cells stay, and the item in use is selected already.
    const auto cells = view->ItemCells();
    view->GenerateView(false);
    view->GenerateView(true);
    // Compares references, so cells rebuilt to look the same would fail.
    EXPECT_EQ(view->ItemCells(), cells);
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(ItemListViewTest, PickingAnOwnedItemPutsItInUseAndPickingItAgainDoesNothing) {
    const auto view = SpawnView();
    game.Step();
    // Throws away what the start has told, so that the next check sees the click alone.
    Told();
    const BusLog selected(ItemManagementEventCode::OnItemSelected);
    const BusLog used(ItemManagementEventCode::OnItemUsed);
    const auto red = CellOf(view, "hats/red");
    const auto blue = CellOf(view, "hats/blue");

    Click(blue);
    // An owned item is used by the same pick that selects it, in this order.
    EXPECT_THAT(Told(), ElementsAre("selected Blue", "used Blue"));
    EXPECT_EQ(Manager("hats")->CurrentItemInUse(), Item("hats/blue"));
    EXPECT_FALSE(IsMarked(red));
    EXPECT_TRUE(IsMarked(blue));
    EXPECT_TRUE(IsCursorOn(view, blue));
    ASSERT_EQ(selected.raises.size(), 1u);
    EXPECT_EQ(selected.raises[0].TryGet<ItemSO>(1), Item("hats/blue"));
    // Red was selected before, so it now fills the slot that was empty at the start.
    EXPECT_EQ(selected.raises[0].TryGet<ItemSO>(2), Item("hats/red"));
    EXPECT_EQ(used.raises.size(), 1u);

    Click(blue);
    // Blue is the selected cell already, so the second press neither tells nor raises anything.
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_EQ(selected.raises.size(), 1u);

    // Leaving on the item in use changes nothing.
    Destroy(view->GetObject());
    // The step lets anything the view does on leaving happen before the checks.
    game.Step();
    EXPECT_THAT(Told(), IsEmpty());
    EXPECT_EQ(used.raises.size(), 1u);
}

TEST_F(ItemListViewTest, ALockedItemIsOnlyPreviewedAndLeavingPutsTheLastOwnedOneBack) {
    const auto view = SpawnView();
    game.Step();
    Click(CellOf(view, "hats/blue"));
    Told();
    const BusLog used(ItemManagementEventCode::OnItemUsed);
    const auto gold = CellOf(view, "hats/gold");

    Click(gold);
    // A locked item is told as previewed where an owned one is told as used.
    EXPECT_THAT(Told(), ElementsAre("selected Gold", "previewed Gold"));
    EXPECT_EQ(view->CurrentSelectedCell(), gold);
    // This cell is remembered apart from the selected one and skips locked items. It is what the
    // view falls back on when it goes.
    EXPECT_EQ(view->LastOwnedSelectedCell(), CellOf(view, "hats/blue"));
    EXPECT_TRUE(IsCursorOn(view, gold));
    EXPECT_EQ(Manager("hats")->CurrentItemInUse(), Item("hats/blue"));
    EXPECT_THAT(used.raises, IsEmpty());

    // Destroys the whole screen this time, cursor and all, and the view still has to put its
    // selection right.
    Destroy(view->GetObject()->Parent());
    game.Step();
    // Gold was selected last, so on leaving the view selects blue and uses it once more, although
    // the manager had it in use all along.
    EXPECT_THAT(Told(), ElementsAre("selected Blue", "used Blue"));
    ASSERT_EQ(used.raises.size(), 1u);
    EXPECT_EQ(used.raises[0].TryGet<ItemSO>(1), Item("hats/blue"));
    EXPECT_EQ(Manager("hats")->CurrentItemInUse(), Item("hats/blue"));
}

TEST_F(ItemListViewTest, WithoutAutoUseAPickOnlySelectsYetCountsAsTheLastOwned) {
    const auto view = SpawnView("autoUseWhenSelect: false");
    game.Step();
    // Compared with the default start, the "used" entry is missing.
    EXPECT_THAT(Told(), ElementsAre("selected Red", "dataset"));
    const auto blue = CellOf(view, "hats/blue");

    Click(blue);
    Click(CellOf(view, "hats/gold"));
    EXPECT_THAT(Told(), ElementsAre("selected Blue", "selected Gold", "previewed Gold"));
    // Blue was never used, but it is owned and was picked, which is enough to be remembered.
    EXPECT_EQ(view->LastOwnedSelectedCell(), blue);

    Destroy(view->GetObject());
    game.Step();
    // Leaving follows the same setting: blue is selected again in place of gold, but red stays in
    // use.
    EXPECT_THAT(Told(), ElementsAre("selected Blue"));
    EXPECT_EQ(Manager("hats")->CurrentItemInUse(), Item("hats/red"));
}

TEST_F(ItemListViewTest, ANewManagerReplacesTheCellsAndTheCursorMovesOntoItsItemInUse) {
    const auto view = SpawnView();
    game.Step();
    const auto hats = view->ItemCells();
    Told();

    view->SetItemManagerSO(Manager("caps"));
    // The first "dataset" comes from clearing the hats. The caps are then built, their item in use
    // is selected and used, and the second "dataset" closes the change.
    EXPECT_THAT(Told(), ElementsAre("dataset", "selected Black", "used Black", "dataset"));
    for (const Ref<ItemCell> hat : hats) {
        // A reference to a destroyed cell reads as false, and no step is needed for that here.
        EXPECT_FALSE(hat);
    }
    ASSERT_EQ(view->ItemCells().size(), 2u);
    EXPECT_EQ(view->GetItemManagerSO(), Manager("caps"));
    // The cursor was a child of the red hat's cell, so it has to leave that cell before it is
    // destroyed with the others.
    EXPECT_TRUE(IsCursorOn(view, CellOf(view, "caps/black")));

    // With no manager there are no cells, and the cursor waits where it started.
    view->SetItemManagerSO(nullptr);
    // Told once this time: the caps are cleared and nothing is built after them.
    EXPECT_THAT(Told(), ElementsAre("dataset"));
    EXPECT_THAT(view->ItemCells(), IsEmpty());
    EXPECT_EQ(CursorOf(view)->Parent(), view->GetObject());
    EXPECT_EQ(CursorOf(view)->GetTransform()->LocalPosition(), Vector3(0));
    view->ClearAll();
    // Clearing a view that is empty already is no change, so nothing is told.
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(ItemListViewTest, FindsCellsByItemAndByCellAndShowsAnUnlockOnUpdate) {
    const auto view = SpawnView("selectDefaultItemAtStart: false");
    // A lookup without a match answers -1, be it for an empty view, a foreign item or a null one,
    // while indexing out of range throws.
    EXPECT_EQ(view->FindIndexOf(Item("hats/red")), -1) << "no cells yet";
    EXPECT_EQ(view->FindIndexOf(Ref<ItemCell>()), -1);
    EXPECT_THROW((*view)[0], std::out_of_range);
    game.Step();
    // With the default selection off, the cells are built and nothing is selected or used.
    EXPECT_THAT(Told(), ElementsAre("dataset"));
    EXPECT_FALSE(view->CurrentSelectedCell());

    const auto gold = CellOf(view, "hats/gold");
    EXPECT_EQ(view->FindIndexOf(Item("hats/gold")), 2);
    EXPECT_EQ(view->FindIndexOf(gold), 2);
    EXPECT_EQ(view->FindIndexOf(Item("caps/white")), -1);
    EXPECT_EQ(view->FindIndexOf(Ref<ItemSO>()), -1);
    EXPECT_EQ(view->FindIndexOf(Ref<ItemCell>()), -1);
    EXPECT_THROW((*view)[3], std::out_of_range);
    view->Set(0, gold);
    // With gold set into slot 0 the lookup answers 0 instead of 2, so it goes by the cells as they
    // stand and not by the manager's order, where gold is still third.
    EXPECT_EQ(view->FindIndexOf(Item("hats/gold")), 0);

    // Unlocks gold without its price of 100. The view is not told, so the lock shows until
    // UpdateView reads the item again.
    ItemSOHelper::TryUnlockIgnoreRequirement(*Item("hats/gold"), false, false);
    EXPECT_TRUE(IsLocked(gold));
    view->UpdateView();
    EXPECT_FALSE(IsLocked(gold));
}

TEST_F(ItemListViewTest, ACellAnswersEachPressOnceAndWithoutALockShowsEveryItemAlike) {
    // A cell on its own, without a view. It has a child called Lock, but the component is given no
    // thumbnailLock and so leaves that child as it is.
    const auto cell = game.Spawn<ItemCell>(R"(
        rect: {size: [300, 300]}
        components: [Image, Button, ItemCell: {button: ., thumbnailImage: Picture}, OutlineImageSelectionResponse: {outlineImage: Mark, behaviour: SetActive}]
        children:
          - {name: Picture, rect: stretch, components: [Image]}
          - {name: Lock, rect: stretch, components: [Image]}
          - {name: Mark, rect: stretch, active: false, components: [Image]}
    )");
    int clicks = 0;
    cell->onItemClicked.Add(Listener<ItemCell::ClickedEventData>::Unowned([&clicks, cell](auto data) {
        EXPECT_EQ(data.GetItemCell(), cell);
        ++clicks;
    }));

    cell->Initialize(Item("hats/gold"), Manager("hats"));
    EXPECT_TRUE(IsLocked(cell));
    cell->Initialize(Item("hats/red"), Manager("hats"));
    EXPECT_TRUE(IsLocked(cell)) << "the lock is no part of this cell";
    // A null item is turned down as a whole: the manager passed along with it is not taken over
    // either.
    cell->Initialize(nullptr, Manager("caps"));
    EXPECT_EQ(cell->Name(), "Red");
    EXPECT_EQ(cell->Item(), Item("hats/red"));
    EXPECT_EQ(cell->GetItemManagerSO(), Manager("hats"));

    Click(cell);
    // The cell has been initialized twice with an item and once with null, and a press must still
    // be told once, not once for each of them.
    EXPECT_EQ(clicks, 1);

    // Selecting by hand reaches the outline response on the same object, which switches the Mark
    // child on and off.
    cell->Select(true);
    EXPECT_TRUE(IsMarked(cell));
    cell->Deselect();
    EXPECT_FALSE(IsMarked(cell));
}
