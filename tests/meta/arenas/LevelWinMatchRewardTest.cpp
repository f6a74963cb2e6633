/*
 * Checks what a won match brings: a counted win, medals, and a pack that goes into the dock or,
 * when that is full, into a stored variable. The fixture writes its assets as YAML and spawns the
 * dock first; each test then spawns the reward with an arena variable and calls it directly.
 */
#include "meta/arenas/LevelWinMatchReward.h"

#include <gtest/gtest.h>

#include "core/persistence/PPrefVariables.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/packdock/PackDockFixture.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/EconomyEvents.h"

using namespace Engine;

namespace {

/// A dock of three slots, and an arena whose every win brings ten medals and a "wood" pack.
class LevelWinMatchRewardTest : public PackDockFixture {
protected:
    LevelWinMatchRewardTest() {
        game.Write("assets/always-wood.yaml", R"(
            GachaPacksCollection:
              packRngInfos: [{pack: wood, probability: 1}]
              randomPackStrategySO: {RandomPackStrategySO: {}}
        )");
        game.Write("assets/yard.yaml", R"(
            DroneArenaSO:
              guid: yard
              rewardItems:
                - RandomGachaPackRewardModule: {gachaPackCollection: always-wood}
                - CurrencyRewardModule: {currencyType: Medal, amount: 10}
        )");
        game.Write("assets/chosen.yaml", "PvPArenaVariable: {initialValue: yard}");
        game.Write("assets/waiting.yaml", "PPrefStringVariable: {key: waitingPack}");
        SpawnDock();
    }

    Ref<LevelWinMatchReward> SpawnReward(std::string_view arena = "chosen") {
        // Doubled braces come out of fmt as single ones; only the arena's name is filled in.
        return game.Spawn<LevelWinMatchReward>(fmt::format(
            "components: [LevelWinMatchReward: {{chosenArena: {}, waitingPack: waiting}}]", arena));
    }

    static Ref<PvPArenaSO> Yard() { return Content::Load<PvPArenaSO>("yard"); }
    static std::string Waiting() { return Content::Load<PPrefStringVariable>("waiting")->GetValue(); }
    static float Medals() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Medal)->GetValue();
    }
};

}  // namespace

TEST_F(LevelWinMatchRewardTest, AWinCountsAMatchGrantsTheMedalsAndPutsAPackIntoTheDockUntilItIsFull) {
    const auto reward = SpawnReward();
    // Both recorders must exist before the win, as they are there to note what it raises.
    const EconomyEvents events;
    const DockEvents dock;

    reward->RewardWonMatch();

    EXPECT_EQ(Yard()->TotalNumOfWonMatches(), 1);
    EXPECT_EQ(Medals(), 10);
    ASSERT_EQ(events.entries.size(), 1u);
    EXPECT_EQ(events.entries[0].location, ResourceLocation::PvP);
    EXPECT_EQ(events.entries[0].itemId, "yard");
    EXPECT_TRUE(dock.unpacked.empty()) << "the pack waits in the dock instead of opening";
    EXPECT_EQ(States(), (std::vector{State::WaitToUnlock, State::Empty, State::Empty}));

    reward->RewardWonMatch();
    reward->RewardWonMatch();
    // Three wins fill the three slots exactly, so no pack has had to wait yet.
    EXPECT_EQ(Waiting(), "");

    // The fourth pack finds no empty slot: it waits to be offered, and the win still counts.
    reward->RewardWonMatch();
    EXPECT_EQ(Yard()->TotalNumOfWonMatches(), 4);
    // Four wins at ten medals each: the full dock costs the player no medals.
    EXPECT_EQ(Medals(), 40);
    // The variable holds the pack's guid, not the asset name "wood".
    EXPECT_EQ(Waiting(), "wood-guid");
}

TEST_F(LevelWinMatchRewardTest, WithoutAChosenArenaAWinEarnsNothing) {
    // The variable has no initial value, so it loads but names no arena.
    game.Write("assets/nowhere.yaml", "PvPArenaVariable: {}");
    const auto reward = SpawnReward("nowhere");

    reward->RewardWonMatch();

    EXPECT_EQ(Medals(), 0);
    EXPECT_EQ(States(), (std::vector{State::Empty, State::Empty, State::Empty}));
}
