/*
 * Drives matches through the manager and checks the events it raises, the opponent variable it
 * fills and the counters it leaves in the arena. A match goes from preparation to start, rounds
 * and end, and the manager ignores steps that do not fit the current status. The final round does
 * not end a match by itself: the caller must still call EndMatch, which is when the arena counts
 * it. The bus logs of the fixture record the raised events, and the tests compare their number and
 * arguments.
 */
#include "competition/match/PvPMatchManager.h"

#include <gtest/gtest.h>

#include "competition/match/MatchFixture.h"
#include "competition/match/PlayerInfoVariable.h"
#include "meta/BusLog.h"
#include "support/LogWatch.h"

using namespace Engine;
using VantorGames::PvP::PvPMatch;
using VantorGames::PvP::PvPMatchManager;

namespace {

class PvPMatchManagerTest : public testing::Test {
protected:
    // The opponent variable has to exist as an asset before Manager() spawns a component that
    // refers to it by path.
    PvPMatchManagerTest() { game.Write("assets/opponent.yaml", "PlayerInfoVariable: {}"); }

    Ref<PvPMatchManager> Manager() {
        return game.Spawn<PvPMatchManager>(R"(
            components:
              - PvPMatchManager:
                  matchPreparedEventCode: MatchCode.Prepared
                  matchStartedEventCode: MatchCode.Started
                  matchCompletedEventCode: MatchCode.Completed
                  roundCompletedEventCode: MatchCode.Round
                  finalRoundCompletedEventCode: MatchCode.FinalRound
                  infoOfOpponent: opponent
        )");
    }

    static Ref<PlayerInfoVariable> Opponent() { return Content::Load<PlayerInfoVariable>("opponent"); }

    /// The arena's won, abandoned and lost matches.
    static std::string Counts(const PvPArenaSO& arena) {
        return std::to_string(arena.TotalNumOfWonMatches()) + "/" +
               std::to_string(arena.TotalNumOfAbandonedMatches()) + "/" +
               std::to_string(arena.TotalNumOfLostMatches());
    }

    // The game is declared first, so it is constructed before the fighters and bus logs and
    // destroyed after them.
    MatchGame game;
    const std::shared_ptr<Fighter> me = Fighter::Named("ME", true);
    const std::shared_ptr<Fighter> bot = Fighter::Named("BOT");
    const BusLog prepared{MatchCode::Prepared};
    const BusLog started{MatchCode::Started};
    const BusLog rounds{MatchCode::Round};
    const BusLog finalRounds{MatchCode::FinalRound};
    const BusLog completed{MatchCode::Completed};
};

}  // namespace

TEST_F(PvPMatchManagerTest, PlaysAMatchFromItsPreparationToItsEnd) {
    const auto manager = Manager();
    // The bot takes the first place and the player the second, so the opponent must be found by
    // who is local and not by position.
    const auto match = PvPMatch::CreateMatch(MatchGame::Ring(3), bot, me);

    manager->PrepareMatch(match);
    EXPECT_EQ(Opponent()->GetValue(), bot);
    ASSERT_EQ(prepared.raises.size(), 1u);
    EXPECT_EQ(prepared.raises[0].Size(), 1);
    EXPECT_EQ(prepared.raises[0].TryGet<PvPMatch>(0), match);

    // A prepared match is still waiting and does not count as the player's current one.
    EXPECT_FALSE(manager->GetCurrentMatchOfPlayer());
    manager->StartMatch(match);
    EXPECT_EQ(match->status(), PvPMatch::Status::InProgress);
    EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), match);

    // A best of 3 needs two wins. The first round raises only the round event, and the second
    // raises both the round and the final round event.
    manager->EndRound(match, me, false);
    EXPECT_TRUE(finalRounds.raises.empty());
    manager->EndRound(match, me, false);
    EXPECT_EQ(rounds.raises.size(), 2u);
    ASSERT_EQ(finalRounds.raises.size(), 1u);
    EXPECT_EQ(finalRounds.raises[0].TryGet<PvPMatch>(0), match);
    EXPECT_FALSE(match->isCompleted()) << "ending the match is left to whoever hears the final round";

    manager->EndMatch(match);
    EXPECT_TRUE(match->isCompleted());
    EXPECT_EQ(Counts(*match->arenaSO()), "1/0/0");
    EXPECT_FALSE(manager->GetCurrentMatchOfPlayer());
    ASSERT_EQ(completed.raises.size(), 1u);
    EXPECT_EQ(started.raises.size(), 1u);
}

TEST_F(PvPMatchManagerTest, IgnoresAStepThatDoesNotFitTheMatchsStatus) {
    const auto manager = Manager();
    const auto match = PvPMatch::CreateMatch(MatchGame::Ring(1), me, bot);
    // Starting works without preparing first. Once the match is in progress, the preparation and
    // the second start below must do nothing.
    manager->StartMatch(match);
    manager->PrepareMatch(match);
    manager->StartMatch(match);
    EXPECT_TRUE(prepared.raises.empty());
    EXPECT_EQ(started.raises.size(), 1u);

    // No round was played, so there is no winner and the arena counts a loss. The second call must
    // be ignored, or the count would reach 2.
    manager->EndMatch(match);
    manager->EndMatch(match);
    // A round reported after the end must be neither counted nor announced, which the round total
    // of 0 confirms.
    manager->EndRound(match, me, false);
    manager->PrepareMatch(match);
    EXPECT_EQ(completed.raises.size(), 1u);
    EXPECT_TRUE(rounds.raises.empty());
    EXPECT_TRUE(prepared.raises.empty());
    EXPECT_EQ(match->currentNumOfRounds(), 0);
    EXPECT_EQ(Counts(*match->arenaSO()), "0/0/1");

    manager->StartMatch(match);
    EXPECT_EQ(match->status(), PvPMatch::Status::InProgress) << "a match that is over may be played again";
    EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), match);
}

TEST_F(PvPMatchManagerTest, CountsEachEndedMatchAsWonAbandonedOrLostInItsArena) {
    const auto other = Fighter::Named("OTHER");
    const struct {
        const char* name;
        std::shared_ptr<Fighter> a, b, winner;
        bool isAnyContestantAFK;
        int endedRounds;
        const char* counts;
    } cases[] = {
        {"won", me, bot, me, false, 2, "1/0/0"},
        {"won when the bot left", me, bot, me, true, 1, "1/0/0"},
        {"lost", me, bot, bot, false, 2, "0/0/1"},
        {"left by the player", me, bot, bot, true, 1, "0/1/0"},
        {"ended before its final round", me, bot, me, false, 1, "0/0/1"},
        {"between bots", bot, other, bot, false, 2, "0/0/1"},
        {"between bots, one left", bot, other, other, true, 1, "0/1/0"},
    };
    const auto manager = Manager();
    int arenas = 0;
    // A win by the local player counts as won, even when the other contestant left. Otherwise a
    // departure makes the match abandoned, and what remains is lost, including matches between
    // bots. A single ordinary win in a best of 3 is one short of the two needed, so ending there
    // leaves no record and counts as lost.
    for (const auto& [name, a, b, winner, isAnyContestantAFK, endedRounds, counts] : cases) {
        // An arena of its own for each, whose counters start at 0.
        const auto arena = game.Author<PvPArenaSO>(
            "arena" + std::to_string(++arenas), "DroneArenaSO: {tournament: league/league, numOfRounds: 3}");
        const auto match = PvPMatch::CreateMatch(arena.Share(), a, b);
        manager->StartMatch(match);
        for (int round = 0; round < endedRounds; ++round) {
            // With the AFK flag set one call is enough to decide the match, which is why those
            // rows end a single round.
            manager->EndRound(match, winner, isAnyContestantAFK);
        }
        manager->EndMatch(match);
        EXPECT_EQ(Counts(*arena), counts) << name;
    }
    EXPECT_FALSE(manager->GetCurrentMatchOfPlayer());
}

TEST_F(PvPMatchManagerTest, FollowsThePlayersFirstMatchInProgress) {
    const auto manager = Manager();
    const auto other = Fighter::Named("OTHER");
    const auto bots = PvPMatch::CreateMatch(MatchGame::Ring(3), bot, other);
    const auto first = PvPMatch::CreateMatch(MatchGame::Ring(3), me, bot);
    const auto second = PvPMatch::CreateMatch(MatchGame::Ring(5), other, me);
    // The match between bots starts first, so the manager has to pass over it to find the
    // player's. Of the player's two, the one started earlier is current until it ends.
    for (const auto& match : {bots, first, second}) {
        manager->StartMatch(match);
    }
    EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), first);

    manager->EndMatch(first);
    EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), second);
    manager->EndMatch(second);
    EXPECT_FALSE(manager->GetCurrentMatchOfPlayer()) << "only bots play the one left";
}

TEST_F(PvPMatchManagerTest, PreparesAMatchWithAContestantMissingAllTheSame) {
    const auto manager = Manager();
    // The variable starts out filled, so that the null expected below proves it was overwritten
    // and not merely left untouched.
    Opponent()->SetValue(bot);
    manager->PrepareMatch(PvPMatch::CreateMatch(MatchGame::Ring(3), me, nullptr));

    EXPECT_TRUE(LogWatch::TakeError("Bruhhh???"));
    EXPECT_EQ(Opponent()->GetValue(), nullptr);
    // The match logs an error over the missing contestant, yet the manager still raises its
    // prepared event.
    EXPECT_EQ(prepared.raises.size(), 1u);
}

TEST_F(PvPMatchManagerTest, RunsWithoutCodesOrAnOpponentVariable) {
    // With no settings at all there is no event code to raise and no variable to fill, but each
    // step must still run and the arena must still count the result.
    const auto manager = game.Spawn<PvPMatchManager>("components: [PvPMatchManager]");
    const auto match = PvPMatch::CreateMatch(MatchGame::Ring(1), me, bot);
    manager->PrepareMatch(match);
    manager->StartMatch(match);
    manager->EndRound(match, bot, false);
    manager->EndMatch(match);

    EXPECT_EQ(Counts(*match->arenaSO()), "0/0/1");
    EXPECT_TRUE(prepared.raises.empty() && completed.raises.empty());
}
