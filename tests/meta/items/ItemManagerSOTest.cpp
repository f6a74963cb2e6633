/*
 * Takes one manager of three hats through use, selection, purchase, unlock by ads and relaunch,
 * and checks what it raises and what it stores. The fixture writes the assets as YAML into a new
 * game for each test, and the tests load them by name, so the manager, the hats and the in-use
 * variable refer to each other just as the assets do. Results are read back from the event bus,
 * the saved preferences and the coin balance. An item has to be unlocked before it can be put in
 * use, so the tests that use a hat other than the free one unlock it first.
 */
#include "meta/items/ItemManagerSO.h"

#include <gmock/gmock.h>

#include "core/events/LevelEventCode.h"
#include "engine/storage/Preferences.h"
#include "meta/BusLog.h"
#include "meta/MetaGame.h"
#include "meta/items/ItemManagementEventCode.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/PPrefItemSOVariable.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"
#include "shell/economy/EconomyEventCode.h"
#include "shell/economy/EconomyEvents.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using Quenloft::Events::LevelEventCode;
using testing::ElementsAre;

namespace {

/// A family of three hats: one free, one for 100 coins and 1 ad, one for 3 ads.
class ItemManagerSOTest : public testing::Test {
protected:
    ItemManagerSOTest() {
        game.Write("assets/hats/free.yaml", R"(
            ItemSO: {guid: free-hat, itemModules: [UnlockableItemModule: {defaultIsUnlocked: true}, NewItemModule]}
        )");
        // The price and the ad are two leaves of one composite, and both must be met. The ad leaf
        // names no count here, and a single watched ad satisfies it.
        game.Write("assets/hats/priced.yaml", R"(
            ItemSO:
              guid: priced-hat
              itemModules:
                - UnlockableItemModule:
                    unlockRequirementTree:
                      CompositeRequirement:
                        requirements:
                          - Requirement_Currency: {requiredAmountOfCurrency: 100}
                          - Requirement_RewardedAd: {itemSO: hats/priced}
                - NewItemModule
        )");
        game.Write("assets/hats/watched.yaml", R"(
            ItemSO:
              guid: watched-hat
              itemModules:
                - UnlockableItemModule:
                    unlockRequirementTree: {Requirement_RewardedAd: {requiredRewardedAd: 3, itemSO: hats/watched}}
        )");
        // The variable and the manager refer to each other: the manager asks it for the item in
        // use, and it takes its list of items from the manager. Its initial value answers while
        // nothing is stored.
        game.Write("assets/hats/in-use.yaml", R"(
            PPrefItemSOVariable: {key: hatInUse, itemSOList: hats/manager, initialValue: hats/free}
        )");
        // The three event codes are the asset's own and differ from the fixed
        // ItemManagementEventCode values, so a log on each side can count the two raises of one
        // action separately.
        game.Write("assets/hats/manager.yaml", R"(
            ItemManagerSO<void>:
              initialValue: [hats/free, hats/priced, hats/watched]
              itemUsedEventCode: EconomyEventCode.OnPurchaseItemCompleted
              itemSelectedEventCode: EconomyEventCode.OnPurchaseUnaffordableItem
              itemUnlockedEventCode: LevelEventCode.OnWinLevel
              analyticsName: hats
              resourceLocation: Upgrade
              currentItemInUse: hats/in-use
        )");
    }

    // Loads by name on every call, so no test here has to hold a manager across a relaunch.
    Ref<ItemManagerSO<>> Manager() const { return Content::Load<ItemManagerSO<>>("hats/manager"); }
    static std::shared_ptr<ItemSO> Hat(const std::string& name) {
        return Content::Load<ItemSO>("hats/" + name).Share();
    }
    static Ref<CurrencySO> Coins() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    }

    MetaGame game;
};

}  // namespace

// Using a locked hat changes nothing and stores nothing. Using the hat that is already in use
// still stores it and raises both events, but does not count as a change of value.
TEST_F(ItemManagerSOTest, PutsOnlyAnUnlockedItemInUseAndTellsItTwice) {
    const auto manager = Manager();
    const BusLog used(ItemManagementEventCode::OnItemUsed);
    const BusLog usedByAsset(EconomyEventCode::OnPurchaseItemCompleted);
    int changes = 0;
    manager->CurrentItemInUseVariable()->onValueChanged.Add(
        Listener<PPrefItemSOVariable::Change>::Unowned([&changes](auto) { ++changes; }));

    EXPECT_EQ(manager->CurrentItemInUse(), Hat("free"));
    manager->Use(Hat("priced"));
    EXPECT_EQ(manager->CurrentItemInUse(), Hat("free"));
    // The free hat was reported from the initial value, and reading it did not write the key.
    EXPECT_FALSE(Preferences::HasKey("hatInUse"));

    manager->Use(Hat("free"));
    // What is stored is the item's guid, not its asset name, so a guid that changes loses the
    // player's saved choice.
    EXPECT_EQ(Preferences::GetString("hatInUse"), "free-hat");
    EXPECT_EQ(changes, 0) << "the item in use stays the same";
    ASSERT_EQ(used.raises.size(), 1u);
    // The event carries the manager first and the item second; listeners depend on this order.
    EXPECT_EQ(used.raises[0].TryGet<ItemManagerSO<>>(0), manager);
    EXPECT_EQ(used.raises[0].TryGet<ItemSO>(1), Hat("free"));
    EXPECT_EQ(usedByAsset.raises.size(), 1u);
}

TEST_F(ItemManagerSOTest, TellsASelectionWithTheItemBefore) {
    const BusLog selected(ItemManagementEventCode::OnItemSelected);
    const BusLog selectedByAsset(EconomyEventCode::OnPurchaseUnaffordableItem);

    Manager()->Select(Hat("watched"), nullptr);
    Manager()->Select(Hat("priced"), Hat("watched"));

    ASSERT_EQ(selected.raises.size(), 2u);
    // Slot 2 holds the item selected before. With no such item the slot is still there but reads
    // as none.
    EXPECT_TRUE(selected.raises[0][2].IsNone());
    EXPECT_EQ(selected.raises[1].TryGet<ItemSO>(1), Hat("priced"));
    EXPECT_EQ(selected.raises[1].TryGet<ItemSO>(2), Hat("watched"));
    EXPECT_EQ(selectedByAsset.raises.size(), 2u);
}

TEST_F(ItemManagerSOTest, BuysAnItemOnlyWhenItsOtherTermsAreMetAndPaysItsPriceAfterTheUnlock) {
    const auto manager = Manager();
    const auto priced = Hat("priced");
    // 150 covers the price of 100, so the refusal below can only come from the ad that has not
    // been watched.
    Coins()->SetValue(150);
    const EconomyEvents events;
    std::vector<float> balanceWhenUnlocked;
    BusLog unlockedByAsset(LevelEventCode::OnWinLevel);
    // Records the balance at the moment of the unlock event, which is the only way to see that
    // payment comes after it.
    GameEventHandler::AddActionEvent(ItemManagementEventCode::OnItemUnlocked, Listener<>::Unowned([&] {
                                         balanceWhenUnlocked.push_back(Coins()->GetValue());
                                     }));

    EXPECT_FALSE(manager->TryUnlockByCurrency(*priced)) << "the ad is not watched";
    EXPECT_EQ(Coins()->GetValue(), 150);

    // With the ad leaf met, the same call goes through: 150 - 100 leaves 50.
    ItemSOHelper::UpdateRVWatched(*priced, 1);
    EXPECT_TRUE(manager->TryUnlockByCurrency(*priced));
    EXPECT_EQ(Coins()->GetValue(), 50);
    // The listener still saw 150, so code that reacts to the unlock must not expect the price to
    // be gone already.
    EXPECT_THAT(balanceWhenUnlocked, ElementsAre(150));
    EXPECT_EQ(unlockedByAsset.raises.size(), 1u);
    EXPECT_TRUE(ItemSOHelper::IsNew(*priced));
    // One purchase logs one spending entry: the full price, the location set on the manager asset,
    // and the hat under its asset name rather than its guid.
    EXPECT_THAT(events.entries,
                ElementsAre(EconomyEvents::Entry{EconomyEventCode::ConsumeResource, CurrencyType::Standard,
                                                 100, ResourceLocation::Upgrade, "priced"}));

    // A hat that is already unlocked is refused and not charged again, so the balance stays at 50.
    EXPECT_FALSE(manager->TryUnlockByCurrency(*priced));
    EXPECT_FALSE(manager->TryUnlockByCurrency(*Hat("free"))) << "no price";
    EXPECT_EQ(Coins()->GetValue(), 50);
}

// Three ads are required. The first two calls count an ad and return false, the third unlocks and
// returns true, and the fourth returns false and leaves the count at 3.
TEST_F(ItemManagerSOTest, UnlocksAnItemOnItsLastAdAndCountsNoFurther) {
    const auto manager = Manager();
    const auto watched = Hat("watched");
    const BusLog unlocked(ItemManagementEventCode::OnItemUnlocked);

    EXPECT_FALSE(manager->TryUnlockByRewardedAd(*watched));
    EXPECT_FALSE(manager->TryUnlockByRewardedAd(*watched));
    EXPECT_TRUE(manager->TryUnlockByRewardedAd(*watched));
    EXPECT_FALSE(manager->TryUnlockByRewardedAd(*watched));

    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*watched));
    EXPECT_EQ(ItemSOHelper::GetRVWatchedCount(*watched), 3);
    // Four calls raise one unlock event, so a reward tied to it is not repeated.
    ASSERT_EQ(unlocked.raises.size(), 1u);
    EXPECT_EQ(unlocked.raises[0].TryGet<ItemSO>(1), watched);
    EXPECT_FALSE(manager->TryUnlockByRewardedAd(*Hat("free")));
}

TEST_F(ItemManagerSOTest, TheItemInUseOutlastsARelaunchAndNoneFallsBackToTheInitialItem) {
    Manager()->Use(Hat("free"));
    // Unlocked directly because Use ignores a locked hat and this one would otherwise need three
    // ads.
    ItemSOHelper::TryUnlockIgnoreRequirement(*Hat("watched"), false, false);
    Manager()->Use(Hat("watched"));

    game.Relaunch();
    EXPECT_EQ(Manager()->CurrentItemInUse(), Hat("watched"));

    Manager()->CurrentItemInUseVariable()->SetValue(nullptr);
    // The default "unset" would come back if the key were missing, so setting none writes the key
    // instead of removing it.
    EXPECT_EQ(Preferences::GetString("hatInUse", "unset"), "");
    game.Relaunch();
    EXPECT_EQ(Manager()->CurrentItemInUse(), Hat("free"));

    // No hat has this guid. The lookup fails after the relaunch and the initial item answers, on
    // the second read as well as on the first.
    Preferences::SetString("hatInUse", "lost-hat");
    game.Relaunch();
    EXPECT_EQ(Manager()->CurrentItemInUse(), Hat("free"));
    EXPECT_EQ(Manager()->CurrentItemInUse(), Hat("free"));

    // Unlike setting none, Clear removes the key itself.
    Manager()->CurrentItemInUseVariable()->Clear();
    EXPECT_FALSE(Manager()->CurrentItemInUseVariable()->HasKey());
}
