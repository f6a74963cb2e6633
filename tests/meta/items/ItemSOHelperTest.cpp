/*
 * Checks the static helper that answers questions about an item by looking for the module or the
 * unlock requirement concerned. Each test authors one item with just the modules it needs, calls
 * the helper, and reads the result from the helper again or from the currency balance. Where a
 * module is missing the helper gives a fixed answer instead of failing, so callers need not test
 * for modules first, but they do have to know those answers.
 */
#include "meta/items/ItemSOHelper.h"

#include <gtest/gtest.h>

#include "meta/MetaGame.h"
#include "meta/items/CurrencyRewardModule.h"
#include "meta/items/Requirement_Currency.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

namespace {

class ItemSOHelperTest : public testing::Test {
protected:
    static Ref<CurrencySO> Currency(CurrencyType type) {
        return CurrencyManager::Instance()->GetCurrencySO(type);
    }

    MetaGame game;
};

}  // namespace

// A missing module reads as the harmless case: unlocked and owned, not priced, not upgradable, not
// new.
TEST_F(ItemSOHelperTest, AnItemWithoutModulesGetsTheFixedAnswers) {
    const auto item = game.Author<ItemSO>("plain hat", "ItemSO: {}");

    EXPECT_EQ(ItemSOHelper::GetInternalName(*item), "plain hat");
    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*item));
    EXPECT_TRUE(ItemSOHelper::IsOwned(*item));
    // Although the item counts as unlocked, its requirements count as not met and an unlock fails.
    // A false from either call therefore does not mean that the item is locked; ask IsUnlocked for
    // that.
    EXPECT_FALSE(ItemSOHelper::IsMeetUnlockRequirements(*item));
    EXPECT_FALSE(ItemSOHelper::TryUnlockItem(*item, true, true));
    EXPECT_FALSE(ItemSOHelper::IsPricedItem(*item));
    // -1 means that there is no price, which keeps it apart from a price of 0. The currency type
    // has no such value and falls back to Standard, so check IsPricedItem before using it.
    EXPECT_EQ(ItemSOHelper::GetPrice(*item), -1);
    EXPECT_EQ(ItemSOHelper::GetCurrencyType(*item), CurrencyType::Standard);
    EXPECT_FALSE(ItemSOHelper::IsRVItem(*item));
    EXPECT_EQ(ItemSOHelper::GetRequiredRVCount(*item), -1);
    EXPECT_EQ(ItemSOHelper::GetRVWatchedCount(*item), -1);
    EXPECT_FALSE(ItemSOHelper::IsUpgradable(*item));
    EXPECT_FALSE(ItemSOHelper::IsEnoughCardToUpgrade(*item));
    // Every level reads as 1, so the current level equals the highest and the item looks fully
    // upgraded.
    EXPECT_EQ(ItemSOHelper::GetDefaultUpgradeLevel(*item), 1);
    EXPECT_EQ(ItemSOHelper::GetCurrentUpgradeLevel(*item), 1);
    EXPECT_EQ(ItemSOHelper::GetNextUpgradeLevel(*item), 1);
    EXPECT_EQ(ItemSOHelper::GetMaxUpgradeLevel(*item), 1);
    EXPECT_TRUE(ItemSOHelper::GetCurrentUpgradeRequirements(*item).empty());
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*item), 0);
    EXPECT_FALSE(ItemSOHelper::IsNew(*item));
    // Writing to a module that is not there is quietly ignored, as the two reads below show.
    ItemSOHelper::UpdateNumOfCards(*item, 3, true);
    ItemSOHelper::SetNewItem(*item, true);
    ItemSOHelper::GrantReward(*item);
    EXPECT_EQ(ItemSOHelper::GetNumOfCards(*item), 0);
    EXPECT_FALSE(ItemSOHelper::IsNew(*item));
}

// With two currency leaves, the price and its currency both come from the first one, 40 Premium,
// so the order of the leaves in the asset matters. The ad leaf before it is skipped.
TEST_F(ItemSOHelperTest, ReadsThePriceAndTheAdsFromTheUnlockLeaves) {
    const auto item = game.Author<ItemSO>("cape", R"(
        ItemSO:
          itemModules:
            - UnlockableItemModule:
                unlockRequirementTree:
                  CompositeRequirement:
                    requirements:
                      - Requirement_RewardedAd: {requiredRewardedAd: 3, itemSO: cape}
                      - Requirement_Currency: {requiredAmountOfCurrency: 40, currencyType: Premium}
                      - Requirement_Currency: {requiredAmountOfCurrency: 90}
    )");

    EXPECT_TRUE(ItemSOHelper::IsPricedItem(*item));
    EXPECT_EQ(ItemSOHelper::GetPrice(*item), 40);
    EXPECT_EQ(ItemSOHelper::GetCurrencyType(*item), CurrencyType::Premium);
    EXPECT_EQ(ItemSOHelper::GetRequiredRVCount(*item), 3);
    // The predicate reaches a later leaf: 40 is not above 50, so the search goes on to 90.
    EXPECT_EQ(
        ItemSOHelper::GetUnlockRequirement<Requirement_Currency>(
            *item, [](const Requirement_Currency& price) { return price.RequiredAmountOfCurrency() > 50; })
            ->RequiredAmountOfCurrency(),
        90);

    ItemSOHelper::UpdateRVWatched(*item, 2);
    // The count is added to and held within 0 and the required 3: 2 + 2 stops at 3, and 3 - 5
    // stops at 0.
    ItemSOHelper::UpdateRVWatched(*item, 2);
    EXPECT_EQ(ItemSOHelper::GetRVWatchedCount(*item), 3);
    ItemSOHelper::UpdateRVWatched(*item, -5);
    EXPECT_EQ(ItemSOHelper::GetRVWatchedCount(*item), 0);
}

TEST_F(ItemSOHelperTest, AnUnlockPutsTheNewBadgeOnOnlyWhenItSucceededAndWasAskedTo) {
    const auto item = game.Author<ItemSO>("cape", R"(
        ItemSO:
          itemModules:
            - UnlockableItemModule: {unlockRequirementTree: {Requirement_Currency: {requiredAmountOfCurrency: 10}}}
            - NewItemModule
    )");

    Currency(CurrencyType::Standard)->SetValue(5);
    // 5 coins do not meet a price of 10. The badge was asked for, but a failed unlock must not put
    // it on.
    EXPECT_FALSE(ItemSOHelper::TryUnlockItem(*item, true, true));
    EXPECT_FALSE(ItemSOHelper::IsNew(*item));

    // Exactly the required amount is enough.
    Currency(CurrencyType::Standard)->SetValue(10);
    EXPECT_TRUE(ItemSOHelper::TryUnlockItem(*item, true, false));
    EXPECT_FALSE(ItemSOHelper::IsNew(*item));
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 10) << "an unlock pays nothing";

    // Locks the item again, so that the next call has something to unlock and the badge can be
    // seen to come from it.
    ItemSOHelper::ResetUnlockToDefault(*item);
    EXPECT_TRUE(ItemSOHelper::TryUnlockIgnoreRequirement(*item, true, true));
    EXPECT_TRUE(ItemSOHelper::IsNew(*item));
}

// The first module names no currency and pays 50 Standard. The 7 Premium of the second are not
// paid, so an item that should give both cannot simply list two reward modules.
TEST_F(ItemSOHelperTest, GrantsTheFirstRewardModuleAlone) {
    const auto item = game.Author<ItemSO>("chest", R"(
        ItemSO:
          itemModules:
            - CurrencyRewardModule: {amount: 50}
            - CurrencyRewardModule: {currencyType: Premium, amount: 7}
    )");
    Currency(CurrencyType::Standard)->SetValue(0);
    Currency(CurrencyType::Premium)->SetValue(0);

    ItemSOHelper::GrantReward(*item);

    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 50);
    EXPECT_EQ(Currency(CurrencyType::Premium)->GetValue(), 0);
}
