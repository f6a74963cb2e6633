/*
 * Checks how trees of requirements are judged, paid and reduced to leaves, and how the currency
 * and rewarded-ad leaves act on the balance and on stored progress. The tree tests combine a few
 * switches under And and Or composites; a switch reports a state fixed by the test and counts its
 * payments, which shows the children a composite picked. The leaf tests run against the game's own
 * coins, economy events and Preferences.
 */
#include "meta/items/Requirement.h"

#include <gmock/gmock.h>

#include "engine/storage/Preferences.h"
#include "meta/MetaGame.h"
#include "meta/items/CompositeRequirement.h"
#include "meta/items/ItemSO.h"
#include "meta/items/Requirement_Currency.h"
#include "meta/items/Requirement_RewardedAd.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"
#include "shell/economy/EconomyEvents.h"
#include "shell/economy/ResourceLocationProvider.h"
#include "support/LogWatch.h"

using namespace Engine;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

/// A leaf whose state the test sets, and which counts what it was paid.
class Switch : public Requirement {
public:
    explicit Switch(bool isMet) : isMet(isMet) {}

    bool IsMeetRequirement() const override { return isMet; }
    // Pays without looking at isMet, so the counter shows purely what the composite above it
    // decided.
    void ExecuteRequirement() override { ++paid; }

    bool isMet;
    int paid = 0;
};

using Op = CompositeRequirement::Operator;

std::shared_ptr<Requirement> And(RequirementList children) {
    return std::make_shared<CompositeRequirement>(Op::And, std::move(children));
}

std::shared_ptr<Requirement> Or(RequirementList children) {
    return std::make_shared<CompositeRequirement>(Op::Or, std::move(children));
}

class RequirementTest : public testing::Test {
protected:
    static Ref<CurrencySO> Coins() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    }

    MetaGame game;
    // One switch can sit in several trees of a test, so its paid count adds up over all of them.
    const std::shared_ptr<Switch> met = std::make_shared<Switch>(true);
    const std::shared_ptr<Switch> unmet = std::make_shared<Switch>(false);
    const std::shared_ptr<Switch> alsoMet = std::make_shared<Switch>(true);
};

}  // namespace

TEST_F(RequirementTest, ReducesATreeToTheLeavesOfEveryAndChildAndOfTheFirstMetOrChild) {
    const struct {
        const char* tree;
        std::shared_ptr<Requirement> root;
        RequirementList leaves;
    } cases[] = {
        {"none", nullptr, {}},
        {"leaf", met, {met}},
        {"And(met, unmet)", And({met, unmet}), {met, unmet}},
        {"Or(unmet, met)", Or({unmet, met}), {met}},
        {"Or(unmet, unmet)", Or({unmet, unmet}), {unmet}},
        // The first child is tested as a whole, so its met leaf does not count.
        {"Or(And(met, unmet), alsoMet)", Or({And({met, unmet}), alsoMet}), {alsoMet}},
        {"And(Or(unmet, met), alsoMet)", And({Or({unmet, met}), alsoMet}), {met, alsoMet}},
        {"Or(Or(), unmet)", Or({Or({}), unmet}), {}},
        {"And()", And({}), {}},
        // A composite without children asks for nothing, so it holds back no alternative that contains it.
        {"Or(And(Or(), met), alsoMet)", Or({And({Or({}), met}), alsoMet}), {met}},
    };
    // An And gives the leaves of all its children in order, met or not. An Or gives those of its
    // first child that is met as a whole. So And(Or(unmet, met), alsoMet) yields met from the Or,
    // then alsoMet. ElementsAreArray compares the order too.
    for (const auto& [tree, root, leaves] : cases) {
        EXPECT_THAT(Requirement::GetAvailableLeafRequirements(root), ElementsAreArray(leaves)) << tree;
    }
}

TEST_F(RequirementTest, ACompositeTestsAndPaysByItsOperator) {
    // A composite without children is met under either operator, and paying it logs no error: the
    // only error taken further down belongs to the last Or.
    EXPECT_TRUE(And({})->IsMeetRequirement());
    EXPECT_TRUE(Or({})->IsMeetRequirement());
    Or({})->ExecuteRequirement();
    EXPECT_FALSE(And({met, unmet})->IsMeetRequirement());
    EXPECT_TRUE(Or({unmet, met})->IsMeetRequirement());

    // An Or pays just its first met child, so met is paid and alsoMet is not. The And then pays
    // both of its children without testing them, which brings all three counters to exactly 1.
    Or({unmet, met, alsoMet})->ExecuteRequirement();
    And({unmet, alsoMet})->ExecuteRequirement();
    EXPECT_EQ(unmet->paid, 1);
    EXPECT_EQ(met->paid, 1);
    EXPECT_EQ(alsoMet->paid, 1);

    // With no met child an Or pays nobody and logs an error, so the counter of unmet stays at 1.
    Or({unmet})->ExecuteRequirement();
    EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre(testing::HasSubstr("Bruhhh???")));
    EXPECT_EQ(unmet->paid, 1);
}

TEST_F(RequirementTest, ACurrencyRequirementSpendsItsAmountAndReportsItOnlyWithALocation) {
    Coins()->SetValue(150);
    Requirement_Currency price;
    price.SetRequiredAmountOfCurrency(100);
    // Listens from before the first payment, so that the single entry expected at the end also
    // proves that the payment made without a location went unreported.
    const EconomyEvents events;

    EXPECT_TRUE(price.IsMeetRequirement());
    price.ExecuteRequirement();
    EXPECT_EQ(Coins()->GetValue(), 50);
    // 150 less 100 leaves 50, which no longer covers another 100.
    EXPECT_FALSE(price.IsMeetRequirement());

    // Short of the amount, nothing is spent and nothing reported.
    price.SetResourceLocationProvider(
        std::make_shared<ResourceLocationProvider>(ResourceLocation::Box, "hat"));
    // Paying tests the balance again by itself: 50 is short of 100, so the coins are left alone
    // instead of going to -50 or 0.
    price.ExecuteRequirement();
    EXPECT_EQ(Coins()->GetValue(), 50);

    Coins()->SetValue(250);
    price.ExecuteRequirement();
    EXPECT_EQ(Coins()->GetValue(), 150);
    EXPECT_THAT(events.entries,
                ElementsAre(EconomyEvents::Entry{EconomyEventCode::ConsumeResource, CurrencyType::Standard,
                                                 100, ResourceLocation::Box, "hat"}));
}

TEST_F(RequirementTest, RewardedAdProgressIsKeptPerItemWithinZeroAndTheCountRequired) {
    const auto hat = game.Author<ItemSO>("hat", "ItemSO: {guid: hat-1}");
    Requirement_RewardedAd ads;
    ads.SetRequiredRewardedAd(3);
    ads.SetItemSO(hat);

    const struct {
        int set, stored;
    } cases[] = {{2, 2}, {5, 3}, {-2, 0}};
    // Progress is clamped to 0 and the required count before it is stored: 5 becomes 3 and -2
    // becomes 0. The row with -2 comes last, so the steps after the loop start from 0.
    for (const auto& [set, stored] : cases) {
        ads.SetProgressRewardedAd(set);
        EXPECT_EQ(ads.ProgressRewardedAd(), stored) << set;
        EXPECT_EQ(Preferences::GetInt("RewardedAdProgress_hat-1"), stored) << set;
    }

    EXPECT_FALSE(ads.IsMeetRequirement());
    // Executing raises the progress from 0 straight to the required 3, not by one ad.
    ads.ExecuteRequirement();
    EXPECT_TRUE(ads.IsMeetRequirement());
    EXPECT_EQ(ads.ProgressRewardedAd(), 3);
}
