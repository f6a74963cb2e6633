/*
 * Checks that item modules which grant or take currency, or count boosters, change the stored
 * amounts correctly. Each test authors an item, fetches its module, triggers it and reads the
 * balance or variable back; the currency reward test also records economy events. The currency
 * modules reach the balance through the CurrencyManager, so the last test removes it to see that
 * they cope.
 */
#include <gmock/gmock.h>

#include "core/persistence/PPrefVariables.h"
#include "engine/storage/Preferences.h"
#include "meta/MetaGame.h"
#include "meta/items/CurrencyPunishmentModule.h"
#include "meta/items/CurrencyRewardModule.h"
#include "meta/items/ItemSO.h"
#include "meta/items/PvPBoosterRewardModule.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"
#include "shell/economy/EconomyEvents.h"
#include "shell/economy/ResourceLocationProvider.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class RewardModulesTest : public testing::Test {
protected:
    // Finds the currency through the manager on each call, so it must not be used once a test has
    // destroyed the manager.
    static Ref<CurrencySO> Gems() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium);
    }

    MetaGame game;
};

}  // namespace

TEST_F(RewardModulesTest, ACurrencyRewardIsReportedOnlyWhenItsOwnerGaveALocation) {
    const auto card = game.Author<ItemSO>("gem card", R"(
        ItemSO: {itemModules: [CurrencyRewardModule: {currencyType: Premium, amount: 50}]}
    )");
    const auto reward = card->GetModule<CurrencyRewardModule>();
    Gems()->SetValue(0);
    // Created before the first grant; otherwise the empty list below would prove nothing about
    // that grant.
    const EconomyEvents events;

    reward->GrantReward();
    EXPECT_EQ(Gems()->GetValue(), 50);
    EXPECT_TRUE(events.entries.empty());

    reward->SetResourceLocationProvider(
        std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "chest"));
    // The balance goes from 50 to 100, but the entry carries 50: it reports what this grant added,
    // not the new total.
    reward->GrantReward();
    EXPECT_EQ(Gems()->GetValue(), 100);
    EXPECT_THAT(events.entries,
                ElementsAre(EconomyEvents::Entry{EconomyEventCode::AcquireResource, CurrencyType::Premium, 50,
                                                 ResourceLocation::Box, "chest"}));
}

TEST_F(RewardModulesTest, APunishmentTakesAllOfItsAmountOrNothing) {
    const auto arena = game.Author<ItemSO>("pit", R"(
        ItemSO: {itemModules: [CurrencyPunishmentModule: {amount: 100, currencyType: Premium}]}
    )");
    const auto punishment = arena->GetModule<CurrencyPunishmentModule>();

    Gems()->SetValue(60);
    // 60 does not cover 100, so nothing is taken; the balance is not cut down to 0.
    punishment->TakePunishment();
    EXPECT_EQ(Gems()->GetValue(), 60);

    Gems()->SetValue(160);
    // 160 covers the amount, and 160 less 100 leaves 60.
    punishment->TakePunishment();
    EXPECT_EQ(Gems()->GetValue(), 60);
}

TEST_F(RewardModulesTest, ABoosterRewardCountsOneMoreEachTime) {
    // The card refers to this variable by its asset name, shields, while the count is stored in
    // Preferences under its key, shieldBoosters.
    game.Author<PPrefIntVariable>("shields", "PPrefIntVariable: {key: shieldBoosters}");
    const auto card = game.Author<ItemSO>("shield card", R"(
        ItemSO: {itemModules: [PvPBoosterRewardModule: {boosterType: Hp, boosterSavingSO: shields}]}
    )");
    const auto reward = card->GetModule<PvPBoosterRewardModule>();

    reward->GrantReward();
    reward->GrantReward();

    EXPECT_EQ(reward->BoosterSavingSO()->GetValue(), 2);
    EXPECT_EQ(Preferences::GetInt("shieldBoosters"), 2);
    EXPECT_EQ(reward->BoosterType(), PvPBoosterType::Hp);
    // Pins the number behind the enumerator, so that reordering the enum shows up here.
    EXPECT_EQ(static_cast<int>(PvPBoosterType::Hp), 1);
}

TEST_F(RewardModulesTest, RewardsAndPunishmentsDoNothingWithoutTheCurrencyManager) {
    const auto chest = game.Author<ItemSO>("chest", R"(
        ItemSO: {itemModules: [CurrencyRewardModule: {amount: 5}, CurrencyPunishmentModule: {amount: 5}]}
    )");
    // The manager has to be gone at once, before the calls below. No expectation follows them: the
    // test passes if both modules simply return when there is no manager to ask.
    DestroyNow(CurrencyManager::Instance()->GetObject());

    chest->GetModule<CurrencyRewardModule>()->GrantReward();
    chest->GetModule<CurrencyPunishmentModule>()->TakePunishment();
}
