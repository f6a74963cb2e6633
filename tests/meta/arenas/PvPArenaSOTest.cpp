/*
 * Checks PvP arenas and tournaments as they come out of asset files: bracket sizes, an arena's
 * place in its tournament, match counts, entry prices, rewards and punishments. The fixture writes
 * a small league into its game before a test body runs, and the tests load arenas from it by name
 * or author extra ones beside it. Balances are reached through CurrencyManager and saved counts
 * through Preferences, so a test sets the balances it depends on before it pays or grants. Many
 * expected numbers repeat the YAML in the constructor, and a change there has to be carried into
 * the tests.
 */
#include "meta/arenas/PvPArenaSO.h"

#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "meta/MetaGame.h"
#include "meta/arenas/DroneArenaSO.h"
#include "meta/arenas/DroneTournamentSO.h"
#include "meta/items/CurrencyRewardModule.h"
#include "meta/items/Requirement_Currency.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

namespace {

/// A league of three arenas: the first free, the second with a medal price, the third with a coin or gem
/// price.
class PvPArenaSOTest : public testing::Test {
protected:
    PvPArenaSOTest() {
        // The order of this list is what Index() is checked against: yard is 0 and sky is 2. The
        // arena files name the league in turn, so both sides have to agree.
        game.Write("assets/league/league.yaml", R"(
            DroneTournamentSO: {arenas: [league/yard, league/docks, league/sky]}
        )");
        // The guid is fixed because the counting test reads saved keys that begin with it.
        game.Write("assets/league/yard.yaml", R"(
            DroneArenaSO: {guid: yard, tournament: league/league, entryRequirementTree: Requirement_Empty}
        )");
        // Two currency rewards stand around a booster, so a filter by type has something to skip
        // in the middle. The first of them, 30 coins, is the one that GetReward is expected to
        // find.
        game.Write("assets/league/docks.yaml", R"(
            DroneArenaSO:
              tournament: league/league
              wonNumOfPoints: 35
              lostNumOfPoints: -5
              entryRequirementTree: {Requirement_Currency: {requiredAmountOfCurrency: 10, currencyType: Medal}}
              rewardItems:
                - CurrencyRewardModule: {amount: 30}
                - PvPBoosterRewardModule: {boosterSavingSO: league/boosters}
                - CurrencyRewardModule: {currencyType: Premium, amount: 2}
              punishments: [CurrencyPunishmentModule: {amount: 8}]
        )");
        game.Write("assets/league/sky.yaml", R"(
            DroneArenaSO:
              tournament: league/league
              numOfRounds: 3
              entryRequirementTree:
                CompositeRequirement:
                  operator: Or
                  requirements:
                    - Requirement_Currency: {requiredAmountOfCurrency: 500}
                    - Requirement_Currency: {requiredAmountOfCurrency: 20, currencyType: Premium}
        )");
        game.Write("assets/league/boosters.yaml", "PPrefIntVariable: {key: leagueBoosters}");
    }

    // The files declare DroneArenaSO, but the tests read them through PvPArenaSO and so use what
    // that type offers.
    static Ref<PvPArenaSO> Arena(const std::string& name) {
        return Content::Load<PvPArenaSO>("league/" + name);
    }
    static Ref<CurrencySO> Currency(CurrencyType type) {
        return CurrencyManager::Instance()->GetCurrencySO(type);
    }

    MetaGame game;
};

}  // namespace

// The bracket is filled up to the next power of two: rounds is the smallest r with 2^r >=
// contestants, and matches is 2^r - 1. Six contestants thus need 3 rounds and count 7 matches, the
// same as eight. Two contestants make a SingleMatch, while a lone one has no round to play and
// still reports Tournament.
TEST_F(PvPArenaSOTest, ATournamentPlaysAsManyKnockOutRoundsAsItsContestantsAllow) {
    const struct {
        int contestants, rounds, matches;
        PvPTournamentSO::Mode mode;
    } cases[] = {
        {2, 1, 1, PvPTournamentSO::Mode::SingleMatch}, {4, 2, 3, PvPTournamentSO::Mode::Tournament},
        {8, 3, 7, PvPTournamentSO::Mode::Tournament},  {6, 3, 7, PvPTournamentSO::Mode::Tournament},
        {3, 2, 3, PvPTournamentSO::Mode::Tournament},  {1, 0, 0, PvPTournamentSO::Mode::Tournament},
    };
    for (const auto& [contestants, rounds, matches, mode] : cases) {
        const auto name = "cup" + std::to_string(contestants);
        const auto cup = game.Author<PvPTournamentSO>(
            name, "DroneTournamentSO: {numOfContestant: " + std::to_string(contestants) + "}");
        EXPECT_EQ(cup->TotalOfRounds(), rounds) << contestants;
        EXPECT_EQ(cup->TotalOfMatches(), matches) << contestants;
        EXPECT_EQ(cup->GetMode(), mode) << contestants;
    }
}

TEST_F(PvPArenaSOTest, AnArenaTakesItsPlaceAndModeFromItsTournament) {
    EXPECT_EQ(Arena("yard")->Index(), 0);
    EXPECT_EQ(Arena("sky")->Index(), 2);
    EXPECT_FALSE(Arena("sky")->IsTournament());
    EXPECT_EQ(Arena("sky")->NumOfRounds(), 3);
    EXPECT_EQ(Arena("docks")->WonNumOfPoints(), 35);
    EXPECT_EQ(Arena("docks")->LostNumOfPoints(), -5);

    // This arena names the league, but the league does not list it. The index of -1 shows that the
    // place is looked up in the tournament's list.
    const auto stray = game.Author<PvPArenaSO>("stray", "DroneArenaSO: {tournament: league/league}");
    EXPECT_EQ(stray->Index(), -1);
    EXPECT_TRUE(Arena("yard")->Tournament()->IsUnlocked());
}

TEST_F(PvPArenaSOTest, CountsTheMatchesPlayedUnderTheArenasGuid) {
    const auto yard = Arena("yard");
    EXPECT_EQ(yard->TotalNumOfPlayedMatches(), 0);

    yard->SetTotalNumOfWonMatches(5);
    EXPECT_EQ(yard->TotalNumOfPlayedMatches(), 5);
    yard->SetTotalNumOfLostMatches(2);
    yard->SetTotalNumOfAbandonedMatches(1);

    // 5 won + 2 lost + 1 abandoned = 8. Each count has a key of its own behind the guid, and docks
    // stays at 0 because it shares none of them.
    EXPECT_EQ(yard->TotalNumOfPlayedMatches(), 8);
    EXPECT_EQ(Preferences::GetInt("yard_TotalNumOfWonMatches"), 5);
    EXPECT_EQ(Preferences::GetInt("yard_TotalNumOfLostMatches"), 2);
    EXPECT_EQ(Preferences::GetInt("yard_TotalNumOfAbandonedMatches"), 1);
    EXPECT_EQ(Arena("docks")->TotalNumOfPlayedMatches(), 0);
}

TEST_F(PvPArenaSOTest, EntryIsTestedAndPaidThroughTheLeavesOfItsTree) {
    // With these balances the sky's coin price of 500 fails and its gem price of 20 passes, which
    // is enough for the Or. Paying must then charge the price that was met: gems go from 25 to 5
    // and the 100 coins stay.
    Currency(CurrencyType::Standard)->SetValue(100);
    Currency(CurrencyType::Premium)->SetValue(25);

    EXPECT_TRUE(Arena("yard")->IsMeetEntryRequirements());
    ASSERT_EQ(Arena("sky")->EntryRequirements().size(), 1u);
    EXPECT_TRUE(Arena("sky")->IsMeetEntryRequirements());
    Arena("sky")->ExecuteEntryRequirements();
    EXPECT_EQ(Currency(CurrencyType::Premium)->GetValue(), 5);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 100);

    std::shared_ptr<Requirement_Currency> price;
    EXPECT_TRUE(Arena("docks")->TryGetEntryRequirement(price));
    // The medal price is the one leaf of docks and the filter turns it down. The failed search
    // must also clear `price`, which still holds the leaf found by the call before.
    EXPECT_FALSE(Arena("docks")->TryGetEntryRequirement<Requirement_Currency>(
        price,
        [](const Requirement_Currency& leaf) { return leaf.GetCurrencyType() != CurrencyType::Medal; }));
    EXPECT_FALSE(price);

    const auto open = game.Author<PvPArenaSO>("open", "DroneArenaSO: {tournament: league/league}");
    EXPECT_TRUE(open->IsMeetEntryRequirements()) << "an arena without an entry tree is free";
    EXPECT_FALSE(open->GetEntryRequirement<Requirement>());
}

TEST_F(PvPArenaSOTest, GrantsTheRewardsThatPassAndTakesEveryPunishment) {
    const auto docks = Arena("docks");
    Currency(CurrencyType::Standard)->SetValue(0);
    Currency(CurrencyType::Premium)->SetValue(0);

    // The filter returns a pointer that is read as a bool, so a reward passes when the cast
    // succeeds. Both currency rewards do and the booster does not.
    docks->GrantRewards(
        [](const IReward& reward) { return dynamic_cast<const CurrencyRewardModule*>(&reward); });
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 30);
    EXPECT_EQ(Currency(CurrencyType::Premium)->GetValue(), 2);
    EXPECT_EQ(Preferences::GetInt("leagueBoosters"), 0);

    // Without a filter all three rewards are granted, which brings the coins to 60; the punishment
    // of 8 then leaves the 52 expected below.
    docks->GrantRewards();
    EXPECT_EQ(Preferences::GetInt("leagueBoosters"), 1);
    EXPECT_EQ(docks->GetReward<CurrencyRewardModule>()->Amount(), 30);

    docks->TakePunishments();
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 52);
    EXPECT_TRUE(docks->GetPunishment<IPunishment>());
}
