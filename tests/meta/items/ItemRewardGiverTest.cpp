/*
 * Checks a component that pays out an item's reward, either on each call or, when it is given a
 * saved flag, only after the reward has been kept. Keep sets the flag, Grant pays and clears it,
 * and two events tell the scene which state holds. The flag outlives a relaunch but the scene does
 * not, so the giver has to be spawned again to read it.
 */
#include "meta/items/ItemRewardGiver.h"

#include <gtest/gtest.h>

#include "meta/MetaGame.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;
using VantorGames::Monetization::RVButtonBehavior;

namespace {

/// A gift of 25 gems, given by a button that can also show an ad, and a flag to keep one in.
class ItemRewardGiverTest : public testing::Test {
protected:
    ItemRewardGiverTest() {
        game.Write("assets/gift.yaml",
                   "ItemSO: {itemModules: [CurrencyRewardModule: {currencyType: Premium, amount: 25}]}");
        game.Write("assets/gift-kept.yaml", "PPrefBoolVariable: {key: giftKept}");
        Gems()->SetValue(0);
    }

    static Ref<CurrencySO> Gems() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium);
    }

    /// Started, with Ready shown exactly while a reward is kept.
    Ref<ItemRewardGiver> SpawnGiver(std::string_view fields) {
        // The extra fields are spliced in at the indentation of the giver's own fields, so the
        // argument must be a single "name: value" line.
        const auto giver = game.Spawn<ItemRewardGiver>(std::string(R"(
            name: Gift
            rect: {size: [200, 200]}
            components:
              - Image
              - Button
              - RVButtonBehavior: {button: .}
              - ItemRewardGiver:
                  item: gift
                  onRewardKept: [{target: Ready, call: SetActive, with: true}]
                  onNothingKept: [{target: Ready, call: SetActive, with: false}]
                  )") + std::string(fields) + R"(
            children: [{name: Ready}]
        )");
        // One frame lets the giver start and raise the event that fits the flag, which sets Ready
        // before a test looks at it.
        game.Step();
        return giver;
    }

    static bool ShowsReady(const Ref<ItemRewardGiver>& giver) {
        return giver->GetObject()->Find("Ready")->IsActive();
    }

    MetaGame game;
};

}  // namespace

TEST_F(ItemRewardGiverTest, WithoutAFlagItGrantsOnEveryCallAndEveryWatchedAdOfItsButton) {
    const auto giver = SpawnGiver("rewardedAdButton: .");
    EXPECT_FALSE(ShowsReady(giver));
    giver->Grant();
    // Without a flag there is nowhere to keep a reward, so this call does nothing and the 25 gems
    // come from Grant alone.
    giver->Keep();
    EXPECT_EQ(Gems()->GetValue(), 25);
    EXPECT_FALSE(giver->IsKept());

    const auto button = giver->GetComponent<RVButtonBehavior>();
    // Each watched ad pays in full: 25 + 25 + 25 = 75.
    button->OnRewardGranted.Invoke({});
    button->OnRewardGranted.Invoke({});
    EXPECT_EQ(Gems()->GetValue(), 75);

    // The button outlives the giver, so the giver has to stop listening when it is destroyed;
    // otherwise this third ad would bring 100.
    DestroyNow(giver);
    button->OnRewardGranted.Invoke({});
    EXPECT_EQ(Gems()->GetValue(), 75);
}

TEST_F(ItemRewardGiverTest, AKeptRewardIsPaidOnceAndWaitsAcrossARelaunchUntilThen) {
    auto giver = SpawnGiver("keptFlag: gift-kept");
    giver->Grant();
    EXPECT_EQ(Gems()->GetValue(), 0) << "nothing was kept";

    // Keeping twice is still one reward, because the flag only says yes or no. The two grants
    // further down therefore pay 25, not 50.
    giver->Keep();
    giver->Keep();
    EXPECT_TRUE(ShowsReady(giver));

    game.Relaunch();
    giver = SpawnGiver("keptFlag: gift-kept");
    EXPECT_TRUE(giver->IsKept());
    EXPECT_TRUE(ShowsReady(giver));

    giver->Grant();
    giver->Grant();
    EXPECT_EQ(Gems()->GetValue(), 25);
    EXPECT_FALSE(ShowsReady(giver));

    // The cleared flag is saved too, so a paid reward does not return with the next launch.
    game.Relaunch();
    EXPECT_FALSE(ShowsReady(SpawnGiver("keptFlag: gift-kept")));
}
