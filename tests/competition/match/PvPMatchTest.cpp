/*
 * Tests the match model on its own, without a manager: when it can complete, who wins and loses,
 * and whom its listeners hear from. Each round is ended with a record made by CreateEndgameData,
 * and the match keeps one as its own endgame data once it is decided. Letters stand for the
 * contestants in the tables, A for the local player, B for the bot and a dash for nobody. A null
 * contestant means both a missing player and a round without a winner, and several tests make sure
 * the two are not confused.
 */
#include "competition/match/PvPMatch.h"

#include <gtest/gtest.h>

#include "competition/match/MatchFixture.h"
#include "support/LogWatch.h"

using namespace Engine;
using VantorGames::PvP::PvPMatch;

namespace {

class PvPMatchTest : public testing::Test {
protected:
    /// A best of `rounds` between the player (A) and a bot (B).
    std::shared_ptr<PvPMatch> Match(int rounds) const {
        return PvPMatch::CreateMatch(MatchGame::Ring(rounds), me, bot);
    }

    /// Ends one round won by 'A', 'B' or nobody ('-').
    void EndRound(PvPMatch& match, char winner, bool isAnyContestantAFK = false) const {
        // Any letter other than A or B yields a null winner, so the dash ends a round that nobody
        // won.
        const PvPMatch::Contestant contestant = winner == 'A' ? me : (winner == 'B' ? bot : nullptr);
        match.EndRound(PvPMatch::CreateEndgameData(&match, contestant, isAnyContestantAFK));
    }

    // The reverse of the mapping in EndRound, used to write a record's winner back as a letter.
    char Letter(const PvPMatch::Contestant& contestant) const {
        return contestant == me ? 'A' : (contestant == bot ? 'B' : '-');
    }

    MatchGame game;
    const std::shared_ptr<Fighter> me = Fighter::Named("ME", true);
    const std::shared_ptr<Fighter> bot = Fighter::Named("BOT");
};

}  // namespace

TEST_F(PvPMatchTest, CompletesOnAMajorityOfTheRoundsOrWhenAllArePlayed) {
    // After each round: '.' while it cannot complete, and then the winner of the record that it keeps.
    const struct {
        int rounds;
        const char* winners;
        const char* completion;
    } cases[] = {
        {3, "ABA", "..A"}, {3, "AA", ".A"}, {4, "AA", ".A"},     {4, "ABB", "..B"},
        {3, "A-B", "..B"}, {1, "-", "-"},   {5, "BAAB", "...."},
    };
    // Half the rounds, rounded up, decide a match: 2 of 3, but also 2 of 4. When all rounds are
    // played without that, the last one decides, so A-B goes to B at one win each and a lone drawn
    // round completes with no winner. BAAB stays open at two wins each, since a best of 5 needs
    // three.
    for (const auto& [rounds, winners, completion] : cases) {
        const auto match = Match(rounds);
        EXPECT_EQ(match->totalNumOfRounds(), rounds);
        std::string seen;
        for (const char* winner = winners; *winner; ++winner) {
            EndRound(*match, *winner);
            const auto record = match->endgameData();
            // A record must be there exactly when the match can complete, neither earlier nor
            // later.
            EXPECT_EQ(!record, !match->isAbleToComplete()) << winners;
            seen += record ? Letter(record->winner()) : '.';
        }
        EXPECT_EQ(seen, completion) << "best of " << rounds << ": " << winners;
        EXPECT_EQ(match->currentNumOfRounds(), static_cast<int>(std::string(winners).size())) << winners;
    }

    // The missing contestant and the missing winner are both null. Matching them up would give the
    // absent side two wins of three, enough to complete the match.
    const auto alone = PvPMatch::CreateMatch(MatchGame::Ring(3), me, nullptr);
    EndRound(*alone, '-');
    EndRound(*alone, '-');
    EXPECT_FALSE(alone->isAbleToComplete())
        << "rounds that nobody won are no majority of a missing contestant";
}

TEST_F(PvPMatchTest, NumbersItsRoundsAndNamesEachLoser) {
    const auto match = Match(3);
    EndRound(*match, 'A');
    EndRound(*match, '-');
    EndRound(*match, 'B');

    const auto& rounds = match->rounds();
    ASSERT_EQ(rounds.size(), 3u);
    // The index counts from 0 and the round number from 1.
    EXPECT_EQ(rounds[1]->roundIndex(), 1);
    EXPECT_EQ(rounds[2]->round(), 3);
    EXPECT_EQ(rounds[0]->loser(), bot);
    EXPECT_EQ(rounds[1]->winner(), nullptr);
    EXPECT_EQ(rounds[1]->loser(), nullptr) << "a round without a winner has no loser";
    EXPECT_EQ(rounds[2]->loser(), me);
    EXPECT_EQ(match->GetTotalNumOfWonRounds(me), 1);
    // Asking for null counts the rounds that nobody won.
    EXPECT_EQ(match->GetTotalNumOfWonRounds(nullptr), 1);
    // One win each and a draw leave no majority, so the record is that of the last round, which
    // the player lost.
    EXPECT_EQ(match->endgameData()->loser(), me);
    EXPECT_EQ(match->endgameData()->contestantAFK(), nullptr);
}

TEST_F(PvPMatchTest, AContestantWhoLeavesHandsTheOtherTheRoundsLeftToWin) {
    const struct {
        int rounds;
        const char* before;
        char stayer;
        int roundsAfter;
    } cases[] = {
        {5, "A", 'A', 3},   // two rounds are credited
        {5, "BB", 'A', 5},  // three
        {3, "A", 'B', 3},   // two, for the one behind
        {3, "", 'B', 2},
    };
    // Leaving adds as many rounds as the one who stays still needs. In a best of 5 that is three
    // wins: with one already won, two are added and the total is 1 + 2 = 3. After two rounds won
    // by the other, three are added and the total is 5.
    for (const auto& [rounds, before, stayer, roundsAfter] : cases) {
        const auto match = Match(rounds);
        for (const char* winner = before; *winner; ++winner) {
            EndRound(*match, *winner);
        }
        EndRound(*match, stayer, true);

        const auto stayed = stayer == 'A' ? me : bot;
        const auto left = stayer == 'A' ? bot : me;
        EXPECT_EQ(match->currentNumOfRounds(), roundsAfter) << rounds << before;
        // The expected wins are the majority exactly, 3 for a best of 5 and 2 for a best of 3, so
        // no surplus rounds may be credited.
        EXPECT_EQ(match->GetTotalNumOfWonRounds(stayed), (rounds + 1) / 2) << rounds << before;
        ASSERT_TRUE(match->isAbleToComplete()) << rounds << before;
        EXPECT_EQ(match->endgameData()->contestantAFK(), left) << rounds << before;
        EXPECT_EQ(match->endgameData()->winner(), stayed) << rounds << before;
    }
}

TEST_F(PvPMatchTest, FindsTheLocalContestantItsOpponentAndWhetherThePlayerWon) {
    const auto other = Fighter::Named("OTHER");
    // A second local contestant covers the case where both sides are local: the first counts as
    // the player and there is no opponent.
    const auto twin = Fighter::Named("TWIN", true);
    const struct {
        const char* name;
        std::shared_ptr<Fighter> a, b, local, opponent;
    } cases[] = {
        {"player first", me, bot, me, bot},
        {"player second", bot, me, me, bot},
        {"two bots", bot, other, nullptr, bot},
        {"two locals", me, twin, me, nullptr},
        {"player alone as A", me, nullptr, me, nullptr},
        {"player alone as B", nullptr, me, me, nullptr},
    };
    // The opponent is the first contestant who is present and not local. Between two bots that is
    // A, although there is no local player to oppose.
    for (const auto& [name, a, b, local, opponent] : cases) {
        const auto match = PvPMatch::CreateMatch(MatchGame::Ring(1), a, b);
        EXPECT_EQ(match->GetLocalPlayerInfo(), local) << name;
        EXPECT_EQ(match->GetOpponentInfo(), opponent) << name;
        EXPECT_EQ(match->isContainsLocalPlayer(), local != nullptr) << name;

        EXPECT_FALSE(match->isVictory()) << name << ": there is no record yet";
        // The first contestant wins in each row, so the player is victorious only when standing
        // there. A single round settles a best of 1.
        match->EndRound(PvPMatch::CreateEndgameData(match, a, false));
        EXPECT_EQ(match->isVictory(), a && a == local) << name;
    }

    // The winner and the local player are both null here, and comparing them alone would wrongly
    // give a victory.
    const auto bots = PvPMatch::CreateMatch(MatchGame::Ring(1), bot, other);
    bots->EndRound(PvPMatch::CreateEndgameData(bots, nullptr, false));
    EXPECT_FALSE(bots->isVictory()) << "nobody won, and the player was not there";
}

TEST_F(PvPMatchTest, TellsItsStepsToItsListenersUntilAllAreRemoved) {
    const auto match = Match(3);
    std::string heard;
    // Each listener appends its own letter, so the string shows both which steps were announced
    // and in what order.
    match->onMatchPrepared.Add(Listener<>::Unowned([&heard] { heard += 'P'; }));
    match->onMatchStarted.Add(Listener<>::Unowned([&heard] { heard += 'S'; }));
    match->onRoundCompleted.Add(Listener<>::Unowned([&heard] { heard += 'R'; }));
    match->onMatchCompleted.Add(Listener<>::Unowned([&heard] { heard += 'C'; }));

    match->PrepareMatch();
    EXPECT_EQ(match->status(), PvPMatch::Status::Waiting);
    match->StartMatch();
    EXPECT_EQ(match->status(), PvPMatch::Status::InProgress);
    EndRound(*match, 'A');
    match->EndMatch();
    EXPECT_TRUE(match->isCompleted());
    EXPECT_EQ(heard, "PSRC");

    // The same steps run again on the match just completed, and the string must not grow.
    match->RemoveAllListeners();
    match->PrepareMatch();
    match->StartMatch();
    EndRound(*match, 'B');
    match->EndMatch();
    EXPECT_EQ(heard, "PSRC");

    // One listener is put back, so that its silence below is due to the missing contestant and not
    // to the earlier removal.
    match->onMatchPrepared.Add(Listener<>::Unowned([&heard] { heard += 'P'; }));
    match->SetContestantB(nullptr);
    match->PrepareMatch();
    EXPECT_TRUE(LogWatch::TakeError("Bruhhh???"));
    EXPECT_EQ(heard, "PSRC") << "a match without both contestants is not prepared";
}

TEST_F(PvPMatchTest, CastsItselfAndItsContestantsOnlyToWhatTheyAre) {
    // A local subclass shows that CreateMatch can build a derived match, which Cast then recovers
    // as the same object. A plain match gives null for the same cast.
    class Friendly : public PvPMatch {};
    const auto friendly = PvPMatch::CreateMatch<Friendly>(MatchGame::Ring(3), me, bot);
    EXPECT_EQ(friendly->Cast<Friendly>(), friendly);
    EXPECT_FALSE(Match(3)->Cast<Friendly>());

    EXPECT_EQ(friendly->contestantA()->Cast<Fighter>(), me);
    // Fighter and Dummy share a base but neither derives from the other, so the cast must give
    // null.
    EXPECT_FALSE(friendly->contestantA()->Cast<Dummy>());
    EXPECT_TRUE(me->isLocal());
    EXPECT_FALSE(bot->isLocal());
    EXPECT_FALSE(Dummy().isLocal()) << "a contestant without identity is nobody's";
}
