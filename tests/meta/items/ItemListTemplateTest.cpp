/*
 * Checks the game's real item list template, from layout and pictures to taps, with a small
 * manager of four hats written for the test. The list is put on a canvas, so the tests can measure
 * where its cells land on the screen and tap at those points. A tap on an owned hat has to move
 * the cursor, the highlight and the item in use together, while a tap on the locked one changes
 * the selection alone.
 */
#include <gmock/gmock.h>

#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/MetaGame.h"
#include "meta/items/ItemCursor.h"
#include "meta/items/ItemListView.h"

using namespace Engine;

namespace {

/// The item list of the game's own templates on a canvas, showing a manager of four hats: red in use, blue
/// and green owned, gold locked.
class ItemListTemplateTest : public testing::Test {
protected:
    ItemListTemplateTest() {
        // These three have no unlock module, and an item without one counts as owned.
        for (const char* name : {"Red", "Blue", "Green"}) {
            game.Write(std::string("assets/hats/") + name + ".yaml", std::string(R"(
                ItemSO:
                  itemModules:
                    - NameItemModule: {displayName: )") + name + R"(}
                    - MonoImageItemModule: {thumbnailImage: art/ui/badge.svg}
            )");
        }
        // The one hat with a requirement and with a tint, so the lock and the picture's colour can
        // be checked on the same cell.
        game.Write("assets/hats/Gold.yaml", R"(
            ItemSO:
              itemModules:
                - NameItemModule: {displayName: Gold}
                - MonoImageItemModule: {thumbnailImage: art/ui/badge.svg, thumbnailTintColor: "#FFC91F"}
                - UnlockableItemModule: {unlockRequirementTree: {Requirement_Currency: {requiredAmountOfCurrency: 500}}}
        )");
        game.Write("assets/hats/in-use.yaml",
                   "PPrefItemSOVariable: {key: hatInUse, itemSOList: hats/manager, initialValue: hats/Red}");
        game.Write("assets/hats/manager.yaml", R"(
            ItemManagerSO<void>:
              initialValue: [hats/Red, hats/Blue, hats/Green, hats/Gold]
              itemUsedEventCode: ItemManagementEventCode.OnItemUsed
              itemSelectedEventCode: ItemManagementEventCode.OnItemSelected
              itemUnlockedEventCode: ItemManagementEventCode.OnItemUnlocked
              currentItemInUse: hats/in-use
        )");

        const auto canvas =
            game.Spawn("{rect: stretch, components: [Canvas, CanvasScaler, GraphicRaycaster]}");
        // Nothing but the manager is given here. The cells, their grid and the cursor come from
        // the template, which is what the tests are about.
        const auto list = game.Spawn(R"(
            from: items/item-list
            components: [ItemListView: {itemManagerSO: hats/manager}]
        )");
        // Keeps the placement relative to the parent, so the list is laid out against the canvas
        // and not against where it stood before.
        list->SetParent(canvas, Keep::LocalPlacement);
        view = list->GetComponent<ItemListView>();
        game.Step(2);
    }

    // Indexes follow the manager's list: 0 is Red, 1 Blue, 2 Green and 3 Gold.
    Ref<ItemCell> Cell(int index) const { return (*view)[index]; }
    static Ref<SceneObject> Part(const Ref<ItemCell>& cell, const char* path) {
        return cell->GetObject()->Find(path);
    }
    // Gives a point on the screen, which serves both to compare positions and to aim a tap.
    static Vector2 Middle(const Ref<SceneObject>& object) {
        return ScreenSpace::RectOf(object->GetRectTransform()).Center();
    }
    Ref<ItemSO> InUse() const { return view->GetItemManagerSO()->CurrentItemInUse(); }

    MetaGame game;
    Ref<ItemListView> view;
};

}  // namespace

TEST_F(ItemListTemplateTest, ShowsEachItemAsACardWithItsPictureNameAndLock) {
    ASSERT_EQ(view->ItemCells().size(), 4u);
    const auto gold = Cell(3);
    EXPECT_EQ(Part(gold, "Label")->GetComponent<RichText>()->GetText(), "Gold");
    EXPECT_TRUE(Part(gold, "Icon")->GetComponent<Image>()->GetSprite());
    // The colour is the item's own tint, passed on to the picture of its cell.
    EXPECT_EQ(Part(gold, "Icon")->GetComponent<Image>()->GetColor(), Color::FromHex("#FFC91F"));
    EXPECT_TRUE(Part(gold, "Lock")->IsActive());
    EXPECT_FALSE(Part(Cell(0), "Lock")->IsActive());

    // Three to a row, from the top left.
    const Vector2 red = Middle(Cell(0)->GetObject());
    const Vector2 blue = Middle(Cell(1)->GetObject());
    const Vector2 goldAt = Middle(gold->GetObject());
    EXPECT_GT(blue.x, red.x);
    EXPECT_FLOAT_EQ(blue.y, red.y);
    EXPECT_FLOAT_EQ(goldAt.x, red.x);
    // Gold is the fourth item, so it wraps to the first column of the second row. It shares red's
    // x and has the smaller y, since y grows upwards.
    EXPECT_LT(goldAt.y, red.y);
}

TEST_F(ItemListTemplateTest, ThePlayerPutsAnOwnedItemInUseByTapAndOnlyPreviewsALockedOne) {
    // Inactive objects are searched too, so a hidden cursor would still be found and the checks
    // below would speak about its place.
    const auto cursor = view->GetObject()->GetComponentInChildren<ItemCursor>(Search::IncludeInactive);
    ASSERT_TRUE(cursor);
    // The cursor becomes a child of the cell it marks.
    EXPECT_EQ(cursor->GetObject()->Parent(), Cell(0)->GetObject());
    EXPECT_TRUE(ScreenSpace::RectOf(view->GetRectTransform()).Contains(Middle(cursor->GetObject())));
    EXPECT_EQ(Cell(0)->GetComponent<Image>()->GetColor(), Color::FromHex("#FFE58A"));

    game.Tap(Middle(Cell(2)->GetObject()));
    EXPECT_EQ(InUse(), Ref<ItemSO>(Cell(2)->Item()));
    EXPECT_EQ(cursor->GetObject()->Parent(), Cell(2)->GetObject());
    // The highlight is a colour on the cell's own image, and the cell that loses it has to go back
    // to white.
    EXPECT_EQ(Cell(0)->GetComponent<Image>()->GetColor(), Color::White());

    game.Tap(Middle(Cell(3)->GetObject()));
    EXPECT_EQ(view->CurrentSelectedCell(), Cell(3));
    // The locked hat becomes the selected cell, but Green, tapped before it, stays in use.
    EXPECT_EQ(InUse(), Ref<ItemSO>(Cell(2)->Item()));
}
