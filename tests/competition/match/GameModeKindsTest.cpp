/*
 * Runs the pieces of a game mode together on game time: a roster search, a stage that takes time
 * to build, the match manager and the score calculator. The search hands its opponent to a
 * callback, which creates and prepares the match and starts the stage, and the stage's completion
 * starts the match. Nothing moves on until game.Wait advances the clock, so the waits are chosen
 * to fall just before or after each step is due. The score test needs no clock and compares
 * calculated values with a table.
 */
#include <gtest/gtest.h>

#include "competition/match/MatchFixture.h"
#include "competition/match/PvPMatchManager.h"
#include "core/data/TypedVariables.h"
#include "engine/routines/Routine.h"

using namespace Engine;
using VantorGames::PvP::PvPMatch;
using VantorGames::PvP::PvPMatchManager;
using VantorGames::PvP::RPSCalculatorSO;

// What a game mode builds on: the search for an opponent, the stage, and the comparison of scores.

namespace {

// The constructor writes the roster asset before a test can load it through Roster(). The search
// lasts 3 seconds there, and the waits in the tests depend on that number.
class GameModeKindsTest : public testing::Test {
protected:
    GameModeKindsTest() {
        game.Write("assets/roster.yaml",
                   "RosterMatchmakingSO: {roster: [ACE, BOLT, CRUSH], searchingDuration: 3}");
    }

    static Ref<RosterMatchmakingSO> Roster() { return Content::Load<RosterMatchmakingSO>("roster"); }

    MatchGame game;
};

}  // namespace

TEST_F(GameModeKindsTest, TheSearchChoosesAtOnceAndHandsTheOpponentOverWhenItsTimeIsUp) {
    const auto roster = Roster();
    EXPECT_EQ(roster->preparingMatchDuration(), 7);
    std::vector<std::string> found;
    const auto note = [&found](std::shared_ptr<Fighter> opponent) {
        found.push_back(opponent ? opponent->personalInfo()->name() : "none");
    };

    // The predicate refuses ACE, so the search settles on BOLT, the next name, and CRUSH is not
    // tried.
    StartTask(roster, roster->FindOpponent_CR(MatchGame::Ring(5), note, [](const Fighter& bot) {
        return bot.personalInfo()->name() != "ACE";
    }));
    // The arena is already recorded before any time has passed, which shows that the opponent is
    // chosen at the start and merely held back until 3 seconds are over.
    EXPECT_EQ(roster->askedArena, MatchGame::Ring(5));
    game.Wait(2.9f);
    EXPECT_TRUE(found.empty());
    game.Wait(0.2f);
    EXPECT_EQ(found, std::vector<std::string>{"BOLT"});

    // With every bot refused the callback still runs, with a null opponent, which the note records
    // as "none".
    StartTask(roster,
              roster->FindOpponent_CR(MatchGame::Ring(3), note, [](const Fighter&) { return false; }));
    // This search overlaps the previous one and has neither callback nor predicate. It must finish
    // quietly, so the two together add just one entry to the list.
    StartTask(roster, roster->FindOpponent_CR(MatchGame::Ring(3), nullptr, nullptr));
    game.Wait(3.1f);
    EXPECT_EQ(found, (std::vector<std::string>{"BOLT", "none"}));
}

TEST_F(GameModeKindsTest, AGameModeFindsAnOpponentBuildsTheStageAndStartsTheMatch) {
    const auto mode = game.Spawn(R"(
        components: [PvPMatchManager, StageBuilder: {buildSeconds: 2}]
    )");
    const auto manager = mode->GetComponent<PvPMatchManager>();
    const auto me = Fighter::Named("ME", true);
    std::shared_ptr<PvPMatch> match;
    std::shared_ptr<IAsyncTask<>> stage;

    const auto arena = MatchGame::Ring(3);
    StartTask(mode, Roster()->FindOpponent_CR(
                        arena,
                        [&](std::shared_ptr<Fighter> opponent) {
                            // The match can only be created here, once the opponent is known. The
                            // stage comes last because its completion listener starts this very
                            // match.
                            match = PvPMatch::CreateMatch(arena, me, opponent);
                            manager->PrepareMatch(match);
                            stage = mode->GetComponent<StageBuilder>()->SpawnStage(arena);
                            // The listener captures the test's locals by reference, which works
                            // because they outlive the waits below.
                            stage->AddOnCompleted(Listener<>::Unowned([&] { manager->StartMatch(match); }));
                        },
                        nullptr));

    // The search ends at 3 seconds and the building takes 2 more, so at 3.5 the stage exists but
    // is unfinished. The next wait reaches 5.5, past its end at 5.
    game.Wait(3.5f);
    ASSERT_TRUE(stage);
    EXPECT_FALSE(stage->IsCompleted());
    EXPECT_EQ(match->status(), PvPMatch::Status::Waiting);
    game.Wait(2);
    EXPECT_TRUE(stage->IsCompleted());
    EXPECT_TRUE(mode->Find(arena->Name()));
    EXPECT_EQ(manager->GetCurrentMatchOfPlayer(), match);
    // The null predicate accepts the first name of the roster.
    EXPECT_EQ(match->GetOpponentInfo()->personalInfo()->name(), "ACE");
}

TEST_F(GameModeKindsTest, TheScoreComparisonPlacesTheValueWithinItsRange) {
    const struct {
        float player, opponent, reach, place;
        const char* label;
    } cases[] = {
        {30, 10, 50, 0.7f, "Advantage"}, {10, 10, 50, 0.5f, "Even"}, {100, 0, 50, 1, "Advantage"},
        {0, 100, 50, 0, "Advantage"},    {5, 1, 0, 0, "Advantage"},
    };
    int calculators = 0;
    // The place is where the gap falls between minus and plus reach. For 30 against 10 the gap is
    // 20, and (20 + 50) / 100 gives 0.7. A gap of 100 is clamped to 1 and one of -100 to 0, while
    // a reach of 0 leaves no range to divide by and gives 0.
    for (const auto& [player, opponent, reach, place, label] : cases) {
        // The running number gives each case an asset of its own, so no case meets the reach of an
        // earlier one.
        const auto calculator = game.Author<RPSCalculatorSO>(
            "gap" + std::to_string(++calculators), "ScoreGapSO: {reach: " + std::to_string(reach) + "}");
        const auto comparison = calculator->CalcRPSValue(player, opponent);
        EXPECT_EQ(comparison->scoreOfPlayer(), player);
        EXPECT_EQ(comparison->scoreOfOpponent(), opponent);
        EXPECT_FLOAT_EQ(comparison->rpsInverseLerp(), place)
            << player << " against " << opponent << " within " << reach;
        EXPECT_EQ(comparison->stateLabel(), label) << player << " against " << opponent;
    }

    game.Write("assets/scores/player.yaml", "FloatVariableReference: {}");
    game.Write("assets/scores/opponent.yaml", "FloatVariableReference: {}");
    const auto live = game.Author<RPSCalculatorSO>(
        "live", "ScoreGapSO: {scoreOfPlayer: scores/player, scoreOfOpponent: scores/opponent}");
    Content::Load<FloatVariableReference>("scores/player")->SetValue(40);
    Content::Load<FloatVariableReference>("scores/opponent")->SetValue(60);
    // The variables were set after the calculator was loaded, so it must read them at the time of
    // the call: 40 - 60 is -20. No reach is given, so the default of 100 applies, and (-20 + 100)
    // / 200 is 0.4.
    EXPECT_FLOAT_EQ(live->CalcCurrentRPSValue()->rpsValue(), -20);
    EXPECT_FLOAT_EQ(live->CalcCurrentRPSValue()->rpsInverseLerp(), 0.4f);
}
