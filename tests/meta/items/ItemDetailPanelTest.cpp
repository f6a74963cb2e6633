/*
 * Drives a detail panel beside an item list and checks which of its parts show for each kind of
 * crew item. A pick in the list presses a cell's button, the panel then follows the selection, and
 * the tests call the panel's actions or fire its ad button's reward. Each outcome is read from
 * three places: the visible parts, the item's own state and, for a purchase, the coin balance. The
 * crew comes from the collection fixture, and Ace is the item the panel starts on.
 */
#include "meta/items/ItemDetailPanel.h"

#include <gmock/gmock.h>

#include "engine/text/RichText.h"
#include "engine/ui/controls/Button.h"
#include "meta/items/CollectionFixture.h"
#include "meta/items/ItemSOHelper.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;
using VantorGames::Monetization::RVButtonBehavior;

namespace {

/// A list of the crew without auto-use, and beside it a detail panel with every button.
class ItemDetailPanelTest : public testing::Test {
protected:
    // The crew and the cell template are written before the screen is spawned, because the screen
    // refers to both by path.
    ItemDetailPanelTest() {
        WriteCrew(game);
        game.Write("templates/bot-cell.yaml", R"(
            name: BotCell
            rect: {size: [200, 200]}
            components: [Image, Button, ItemCell: {button: ., thumbnailImage: Picture, thumbnailLock: Lock}]
            children:
              - {name: Picture, rect: stretch, components: [Image]}
              - {name: Lock, rect: stretch, components: [Image]}
        )");
        // With autoUseWhenSelect off a pick does not put the item in use, so the Use button still
        // has something to do. Paths are relative to the object that holds the component:
        // "../List" is the sibling, "." the panel's own object with its status view.
        const auto screen = game.Spawn(R"(
            name: Screen
            rect: {size: [1000, 1400]}
            children:
              - name: List
                rect: stretch
                components:
                  - ItemListView: {itemCellPrefab: bot-cell, itemCellContainer: Grid, itemManagerSO: bots/manager, autoUseWhenSelect: false}
                children:
                  - {name: Grid, rect: {anchor: stretch-top}, components: [GridLayoutGroup: {cellSize: [200, 200]}]}
              - name: Detail
                rect: stretch
                components:
                  - ItemStatusView: {newBadge: New}
                  - ItemDetailPanel:
                      itemListView: ../List
                      statusView: .
                      upgradeButton: Upgrade
                      maxLevelMark: Max
                      useButton: Use
                      inUseMark: InUse
                      unlockButton: Unlock
                      priceText: Unlock/Label
                      missingText: Missing
                      adsButton: Watch
                      adsText: Watch/Label
                      packsHint: Packs
                children:
                  - {name: New, rect: stretch, components: [Image]}
                  - {name: Upgrade, rect: stretch, components: [Image, Button]}
                  - {name: Max, rect: stretch, components: [Image]}
                  - {name: Use, rect: stretch, components: [Image, Button]}
                  - {name: InUse, rect: stretch, components: [Image]}
                  - name: Unlock
                    rect: stretch
                    components: [Image, Button]
                    children: [{name: Label, rect: stretch, components: [RichText: "Unlock {value}"]}]
                  - {name: Missing, rect: stretch, components: [RichText: "{value} more"]}
                  - name: Watch
                    rect: stretch
                    components: [Image, Button, RVButtonBehavior: {button: .}]
                    children: [{name: Label, rect: stretch, components: [RichText: "Watch {value}"]}]
                  - {name: Packs, rect: stretch, components: [Image]}
        )");
        list = screen->Find("List")->GetComponent<ItemListView>();
        panel = screen->Find("Detail")->GetComponent<ItemDetailPanel>();
        // The list builds its cells while the game steps, so a test that picked an item before
        // this would find none.
        game.Step(2);
    }

    // Presses the cell's button as a player would, instead of selecting on the view. The name must
    // belong to the crew, because the index found is used without a check.
    void Pick(const std::string& name) {
        (*list)[list->FindIndexOf(Bot(name))]->GetComponent<Button>()->onClick.Invoke();
    }
    Ref<SceneObject> Part(const char* path) const { return panel->GetObject()->Find(path); }
    /// The parts of the panel that show, in the order of the fixture.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // A part left out of these names would escape every check on what shows, so a new part of
        // the panel belongs here as well.
        for (const char* part :
             {"New", "Upgrade", "Max", "Use", "InUse", "Unlock", "Missing", "Watch", "Packs"}) {
            if (Part(part)->IsActive()) {
                shown.push_back(part);
            }
        }
        return shown;
    }
    // Tells a button that shows but cannot be pressed from one that can; Shown counts both.
    bool IsUsable(const char* button) const { return Part(button)->GetComponent<Button>()->IsInteractable(); }
    // The path must lead to the object that holds the text itself. For a button that is its Label
    // child, not the button.
    std::string TextOf(const char* part) const { return Part(part)->GetComponent<RichText>()->GetText(); }
    static Ref<CurrencySO> Coins() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    }

    // Declared first and so destroyed last, after the references to its objects below.
    MetaGame game;
    Ref<ItemListView> list;
    Ref<ItemDetailPanel> panel;
};

}  // namespace

TEST_F(ItemDetailPanelTest, StartsOnTheItemInUseAndUpgradesItOnlyWithEnoughCards) {
    EXPECT_EQ(panel->Item(), Bot("Ace"));
    EXPECT_THAT(Shown(), testing::ElementsAre("Upgrade", "InUse"));
    EXPECT_FALSE(IsUsable("Upgrade"));
    // Called directly, past the disabled button, to show that the action itself refuses when the
    // cards are short.
    panel->Upgrade();
    EXPECT_EQ(ItemSOHelper::GetCurrentUpgradeLevel(*Bot("Ace")), 1);

    ItemSOHelper::UpdateNumOfCards(*Bot("Ace"), 5, true);
    // The cards were changed through the helper and not through the panel, so the test has it read
    // them again.
    panel->Refresh();
    EXPECT_TRUE(IsUsable("Upgrade"));
    panel->Upgrade();
    EXPECT_EQ(ItemSOHelper::GetCurrentUpgradeLevel(*Bot("Ace")), 2);
    // Of the 5 cards the step to level 2 takes 2. The 3 that are left fall one short of the 4 for
    // level 3, so the button is disabled again.
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*Bot("Ace")), 3);
    EXPECT_FALSE(IsUsable("Upgrade"));

    ItemSOHelper::UpdateNumOfCards(*Bot("Ace"), 4, true);
    panel->Refresh();
    panel->Upgrade();
    EXPECT_EQ(ItemSOHelper::GetCurrentUpgradeLevel(*Bot("Ace")), 3);
    // Level 3 is the last of the three, so the mark takes the place of the button.
    EXPECT_THAT(Shown(), testing::ElementsAre("Max", "InUse"));
}

TEST_F(ItemDetailPanelTest, ABuyableItemShowsWhatIsMissingUntilThePlayerCanPayThenUnlocksAndIsUsed) {
    Pick("Goldie");
    EXPECT_THAT(Shown(), testing::ElementsAre("Unlock", "Missing"));
    EXPECT_EQ(Part("Unlock/Label")->GetComponent<RichText>()->GetText(), "Unlock 400");
    // The game starts with 100 coins, so 300 of the 400 are missing. The text names the missing
    // amount with its coin sprite, while the button keeps the full price.
    EXPECT_EQ(TextOf("Missing"), "300<sprite name=coin> more");
    EXPECT_FALSE(IsUsable("Unlock"));
    // A purchase the player cannot pay has to leave both the lock and the 100 coins as they were.
    panel->UnlockByCurrency();
    EXPECT_FALSE(ItemSOHelper::IsUnlocked(*Bot("Goldie")));
    EXPECT_EQ(Coins()->GetValue(), 100);

    // Coins earned while the panel shows count at once.
    Coins()->AcquireWithoutLogEvent(350);
    // 100 and 350 make 450, enough for 400, so the missing text goes without a call to Refresh,
    // and 50 coins stay after the purchase.
    EXPECT_THAT(Shown(), testing::ElementsAre("Unlock"));
    EXPECT_TRUE(IsUsable("Unlock"));
    panel->UnlockByCurrency();
    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*Bot("Goldie")));
    EXPECT_EQ(Coins()->GetValue(), 50);
    // Bought before the player's eyes, it is not new to them, and the list takes its lock off.
    EXPECT_FALSE(ItemSOHelper::IsNew(*Bot("Goldie")));
    // Index 1 is Goldie, second in the manager's list.
    EXPECT_FALSE((*list)[1]->GetObject()->Find("Lock")->IsActive());
    // Once owned, the item trades its unlock parts for those of an owned one. It is not in use
    // yet, because the list does not use what is picked.
    EXPECT_THAT(Shown(), testing::ElementsAre("Upgrade", "Use"));

    panel->Use();
    EXPECT_EQ(Bots()->CurrentItemInUse(), Bot("Goldie"));
    EXPECT_THAT(Shown(), testing::ElementsAre("Upgrade", "InUse"));
}

TEST_F(ItemDetailPanelTest, EachWatchedAdCountsAndTheLastUnlocks) {
    Pick("Screen");
    EXPECT_THAT(Shown(), testing::ElementsAre("Watch"));
    EXPECT_EQ(Part("Watch/Label")->GetComponent<RichText>()->GetText(), "Watch 0/3");
    const auto ads = Part("Watch")->GetComponent<RVButtonBehavior>();
    // Firing the event stands in for an ad watched to its end. The first two move the label from
    // 0/3 to 2/3 and leave the item locked.
    ads->OnRewardGranted.Invoke({});
    ads->OnRewardGranted.Invoke({});
    EXPECT_EQ(Part("Watch/Label")->GetComponent<RichText>()->GetText(), "Watch 2/3");
    EXPECT_FALSE(ItemSOHelper::IsUnlocked(*Bot("Screen")));
    ads->OnRewardGranted.Invoke({});
    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*Bot("Screen")));
    // The third reward unlocks the item by itself, with no further call on the panel.
    EXPECT_THAT(Shown(), testing::ElementsAre("Upgrade", "Use"));
}

TEST_F(ItemDetailPanelTest, LookingAtANewItemTakesItsBadgeOffAndALockedOneCannotBeUsed) {
    // One card is all that Scout's requirement asks for, yet holding it does not unlock him by
    // itself, so the panel still points to the packs.
    ItemSOHelper::UpdateNumOfCards(*Bot("Scout"), 1, true);
    Pick("Scout");
    EXPECT_THAT(Shown(), testing::ElementsAre("Packs"));
    // Neither action may touch a locked item: Ace stays in use and Scout keeps his card.
    panel->Use();
    panel->Upgrade();
    EXPECT_EQ(Bots()->CurrentItemInUse(), Bot("Ace"));
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*Bot("Scout")), 1);

    ItemSOHelper::TryUnlockItem(*Bot("Screen"), true, true);
    // Unlocks Jewel without her 60 gems. Unlike Goldie, bought in the panel, she becomes owned
    // while another item is on display, and so counts as new.
    ItemSOHelper::TryUnlockIgnoreRequirement(*Bot("Jewel"), true, true);
    EXPECT_TRUE(ItemSOHelper::IsNew(*Bot("Jewel")));
    Pick("Jewel");
    EXPECT_FALSE(ItemSOHelper::IsNew(*Bot("Jewel")));
    // The pick that shows her also clears the flag, so the New badge is already gone from the
    // parts that show.
    EXPECT_THAT(Shown(), testing::ElementsAre("Upgrade", "Use"));
}
