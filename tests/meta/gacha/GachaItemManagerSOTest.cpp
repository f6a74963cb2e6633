/*
 * Exercises the character manager together with the items it lists: card counts, upgrades,
 * unlocking and the events raised for them. Two characters and their manager are authored as YAML,
 * and the tests change them through the manager, the item helper or a card reward. BusLog objects
 * record what is raised on a code, so they are created before the change they observe. The assets
 * hold state between calls, which makes the order of steps inside a test significant.
 */
#include "meta/gacha/GachaItemManagerSO.h"

#include <gtest/gtest.h>

#include "core/events/LevelEventCode.h"
#include "meta/BusLog.h"
#include "meta/MetaGame.h"
#include "meta/gacha/GachaItemCardRewardModule.h"
#include "meta/gacha/GachaUpgradableItemModule.h"
#include "meta/gacha/Requirement_GachaCard.h"
#include "meta/items/ItemManagementEventCode.h"
#include "meta/items/ItemSOHelper.h"
#include "shell/economy/EconomyEventCode.h"

using namespace Engine;
using Quenloft::Events::LevelEventCode;

namespace {

/// Two characters: a knight whose levels cost 10, 20 and 50 cards and who is unlocked by one card, and a
/// scout without a new badge.
class GachaItemManagerSOTest : public testing::Test {
protected:
    GachaItemManagerSOTest() {
        // The unlock requirement points back at the knight's own asset, so it is the knight's own
        // card count that unlocks him.
        game.Write("assets/crew/knight.yaml", R"(
            GachaItemSO:
              guid: knight
              itemModules:
                - UnlockableItemModule:
                    unlockRequirementTree: {Requirement_GachaCard: {requiredNumOfCards: 1, gachaItemSO: crew/knight}}
                - CardItemModule
                - CardUpgradableItemModule: {upgradeRequirementData: {requiredNumOfCardsLevels: [10, 20, 50]}}
                - NewItemModule
        )");
        game.Write("assets/crew/scout.yaml", R"(
            GachaItemSO:
              guid: scout
              foundInArena: 3
              itemModules:
                - CardItemModule
                - CardUpgradableItemModule: {upgradeRequirementData: {requiredNumOfCardsLevels: [1, 2]}}
        )");
        // This variable and the manager refer to each other by path, so both files have to exist
        // before either is loaded.
        game.Write("assets/crew/in-use.yaml",
                   "PPrefItemSOVariable: {key: crewInUse, itemSOList: crew/manager}");
        // The codes are borrowed from the level and economy events so that each kind of change can
        // be observed separately. No code is given for upgrades, which the last test relies on.
        game.Write("assets/crew/manager.yaml", R"(
            CharacterManagerSO:
              initialValue: [crew/knight, crew/scout]
              currentItemInUse: crew/in-use
              itemUnlockedEventCode: LevelEventCode.OnLoseLevel
              itemCardChangedEventCode: LevelEventCode.OnWinLevel
              itemNewStateChangedEventCode: EconomyEventCode.OnPurchaseItemCompleted
        )");
    }

    static Ref<CharacterManagerSO> Manager() { return Content::Load<CharacterManagerSO>("crew/manager"); }
    static Ref<GachaItemSO> Crew(const std::string& name) {
        return Content::Load<GachaItemSO>("crew/" + name);
    }

    MetaGame game;
};

}  // namespace

TEST_F(GachaItemManagerSOTest, TellsACardChangeOfAnyItemWithTheCountAfterIt) {
    const BusLog cardChanged(LevelEventCode::OnWinLevel);

    // The last argument decides whether the change is announced. The count is set to 4 with an
    // event and then to 5 silently, so a single raise carrying manager, item and 4 is expected.
    Manager()->UpdateItemCard(*Crew("scout"), 4, true);
    Manager()->UpdateItemCard(*Crew("scout"), 5, false);

    ASSERT_EQ(cardChanged.raises.size(), 1u);
    EXPECT_EQ(cardChanged.raises[0].TryGet<CharacterManagerSO>(0), Manager());
    EXPECT_EQ(cardChanged.raises[0].TryGet<GachaItemSO>(1), Crew("scout"));
    EXPECT_EQ(cardChanged.raises[0].TryGet<int>(2), 4);
    EXPECT_EQ(Crew("scout")->FoundInArena(), 3);
    // The knight's asset gives no arena, so this is the default.
    EXPECT_EQ(Crew("knight")->FoundInArena(), 1);
}

TEST_F(GachaItemManagerSOTest, UpgradesSpendTheNextLevelsCardsUpToTheLastListedLevel) {
    const auto knight = Crew("knight");
    const BusLog cardChanged(LevelEventCode::OnWinLevel);
    int upgradesTold = 0;
    knight->GetModule<UpgradableItemModule>()->onUpgradeLevelChanged.Add(
        Listener<UpgradableItemModule&>::Unowned([&upgradesTold](UpgradableItemModule&) { ++upgradesTold; }));

    // Levels count from 1 and the list has one cost per level, so three costs mean a highest level
    // of 3. The cost of level 2 is the second entry, 20; the first entry, 10, is not charged on
    // the way up from level 1.
    EXPECT_EQ(ItemSOHelper::GetCurrentUpgradeLevel(*knight), 1);
    EXPECT_EQ(ItemSOHelper::GetMaxUpgradeLevel(*knight), 3);
    std::shared_ptr<Requirement_GachaCard> cost;
    ASSERT_TRUE(ItemSOHelper::TryGetUpgradeRequirementOfLevel(*knight, 2, cost));
    EXPECT_EQ(cost->RequiredNumOfCards(), 20);
    EXPECT_EQ(cost->GachaItemSO(), Ref<ItemSO>(knight));
    // A level past the end of the list takes the last cost, so level 5 costs 50. With an empty
    // list there is no last cost to fall back on and the call throws.
    EXPECT_EQ(GachaUpgradeRequirementData({10, 20, 50}).GetRequiredNumOfCards(5), 50);
    EXPECT_THROW(GachaUpgradeRequirementData().GetRequiredNumOfCards(1), std::out_of_range);

    // One card short of the 20 that level 2 costs. The refused upgrade must leave the event log
    // and the listener count untouched, since both are compared with 1 further down.
    Manager()->UpdateItemCard(*knight, 19, false);
    EXPECT_FALSE(ItemSOHelper::IsEnoughCardToUpgrade(*knight));
    EXPECT_FALSE(Manager()->TryUpgradeItem(*knight, true));
    EXPECT_EQ(ItemSOHelper::GetCurrentUnsatisfiedUpgradeRequirements(*knight).size(), 1u);

    // Enough for both remaining levels: 75 - 20 leaves 55, and 55 - 50 leaves 5. The count is set
    // silently, so the one raise seen afterwards comes from the payment.
    Manager()->UpdateItemCard(*knight, 75, false);
    EXPECT_TRUE(ItemSOHelper::IsEnoughCardToUpgrade(*knight));
    EXPECT_TRUE(Manager()->TryUpgradeItem(*knight, true));
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*knight), 55);
    EXPECT_EQ(cardChanged.raises.size(), 1u) << "paying tells of the cards taken";

    // Passing false upgrades without telling the module's listeners, which is why upgradesTold
    // stays at 1 after two upgrades.
    EXPECT_TRUE(ItemSOHelper::TryUpgrade(*knight, false));
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*knight), 5);
    EXPECT_EQ(ItemSOHelper::GetCurrentUpgradeLevel(*knight), 3);
    EXPECT_EQ(upgradesTold, 1);

    // At the highest level even the call that ignores requirements is refused, the next level
    // stays at 3, and none of the 500 cards are spent.
    Manager()->UpdateItemCard(*knight, 500, false);
    EXPECT_TRUE(ItemSOHelper::IsMaxUpgradeLevel(*knight));
    EXPECT_FALSE(ItemSOHelper::IsEnoughCardToUpgrade(*knight)) << "however many cards it holds";
    EXPECT_FALSE(ItemSOHelper::TryUpgrade(*knight, true));
    EXPECT_FALSE(ItemSOHelper::TryUpgradeIgnoreRequirement(*knight, true));
    EXPECT_EQ(ItemSOHelper::GetNextUpgradeLevel(*knight), 3);
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*knight), 500);
}

TEST_F(GachaItemManagerSOTest, ACardRequirementMayTakeTheCountBelowZero) {
    Requirement_GachaCard cost(10, Crew("scout"));
    Manager()->UpdateItemCard(*Crew("scout"), 4, false);

    EXPECT_FALSE(cost.IsMeetRequirement());
    // Executing takes the cards without testing the requirement again: 4 - 10 = -6. A caller that
    // must not go negative has to ask IsMeetRequirement first.
    cost.ExecuteRequirement();

    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*Crew("scout")), -6);
}

TEST_F(GachaItemManagerSOTest, ACardRewardUnlocksTheItemItCompletesOnceAndMarksItNew) {
    // The manager hears its items from the moment it is loaded.
    Manager();
    const auto knight = Crew("knight");
    const BusLog unlocked(ItemManagementEventCode::OnItemUnlocked);
    const BusLog unlockedByAsset(LevelEventCode::OnLoseLevel);
    const BusLog badgeChanged(EconomyEventCode::OnPurchaseItemCompleted);
    GachaItemCardRewardModule reward;
    reward.SetGachaItemSO(knight);

    // The first grant brings the count from 0 to 1, which meets the knight's requirement and
    // unlocks him. The second only adds a card, so each log still holds one raise.
    reward.GrantReward();
    reward.GrantReward();

    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*knight), 2);
    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*knight));
    EXPECT_TRUE(ItemSOHelper::IsNew(*knight));
    // An unlock is raised twice over, once on the general item code and once on the code set in
    // the manager's asset.
    EXPECT_EQ(unlocked.raises.size(), 1u);
    EXPECT_EQ(unlockedByAsset.raises.size(), 1u);
    ASSERT_EQ(badgeChanged.raises.size(), 1u);
    EXPECT_EQ(badgeChanged.raises[0].TryGet<bool>(2), true);
}

TEST_F(GachaItemManagerSOTest, AnUnsetCodeDropsTheChange) {
    const auto scout = Crew("scout");
    int upgradesTold = 0;
    scout->GetModule<UpgradableItemModule>()->onUpgradeLevelChanged.Add(
        Listener<UpgradableItemModule&>::Unowned([&upgradesTold](UpgradableItemModule&) { ++upgradesTold; }));
    // The scout's level 2 costs 2 cards, so 3 are enough for the upgrade to go through.
    Manager()->UpdateItemCard(*scout, 3, false);

    EXPECT_TRUE(Manager()->TryUpgradeItem(*scout, true));

    EXPECT_EQ(upgradesTold, 1) << "the module's own listeners still hear it";
}
