/*
 * Plays two levels from start to end through scripted steps, one to a win and one to a loss, and
 * compares the game's state, sounds and publisher events with what each outcome should bring.
 * Listen moves new events into the fixture's two lists and Call searches them, so a Call knows
 * only what an earlier Listen collected. State and SeeLevel read the running game afresh.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "journeys/support/Steps.h"
#include "playtest/Hand.h"
#include "playtest/Invariants.h"
#include "playtest/LevelView.h"
#include "playtest/Player.h"
#include "playtest/Report.h"
#include "playtest/Script.h"

using namespace Engine;
using namespace Playtest;
using testing::Contains;
using testing::IsEmpty;

namespace {

/// Whole levels of the real game, played with the pointer.
class LevelJourneyTest : public testing::Test {
protected:
    std::vector<Json> Run(const std::string& steps) { return RunSteps(driver, steps); }

    Json State() { return Run("state").at(0); }

    /// What was heard and told since the last look: the sounds' names, and the publisher's calls.
    void Listen() {
        for (const Json& event : Run("events")) {
            if (event["event"] == "sound") {
                sounds.push_back(event["name"]);
            } else if (event.value("kit", "") == "publisher") {
                calls.push_back(event);
            }
        }
    }

    /// The publisher's last call of that name.
    Json Call(const std::string& name) const {
        // Searches from the newest, because the list grows over the whole test: after a restart
        // the level_start of attempt 2 must be found before that of attempt 1.
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if ((*call)["name"] == name) {
                return *call;
            }
        }
        // A null Json, which the tests check with is_null() to show that no such call was made.
        return {};
    }

    /// A player who puts every shape where the trucks want it least, until the dock overflows.
    void FillTheDock() {
        // Waiting uses up tries too, so a dock that never overflows ends the loop after 80 tries
        // instead of hanging the test.
        for (int move = 0; move < 80 && SeeLevel().phase == "playing"; ++move) {
            const LevelView view = SeeLevel();
            std::vector<Move> moves = LegalMoves(view);
            std::ranges::stable_sort(moves, std::greater{}, &Move::toDock);
            if (moves.empty() || !PlayMove(driver, view, moves.front())) {
                driver.Wait(0.25);
            }
        }
        driver.Wait(1);
    }

    Driver driver;
    std::vector<std::string> sounds;
    std::vector<Json> calls;
};

TEST_F(LevelJourneyTest, AThreeStageWinWithBombsAndRocketsPaysTwentyCoinsAndLeadsToTheNextLevel) {
    Run("level 3\nwait 3");
    Listen();
    const Json start = State();
    ASSERT_EQ(start["phase"], "playing");
    EXPECT_EQ(start["level"], 3);
    EXPECT_EQ(Call("level_start")["level"]["LevelNum"], 3);

    BotPlayer bot(driver, BotKind::Careful, 1);
    std::set<int> stages;
    // The stage is noted before each move, so the set holds the stages in which the bot had a
    // turn.
    for (Turn turn = Turn::Moved; turn == Turn::Moved;) {
        stages.insert(State()["stage"].get<int>());
        ASSERT_THAT(BrokenInvariants(), IsEmpty());
        turn = bot.MakeMove();
    }
    Listen();
    const Json won = State();
    ASSERT_EQ(won["phase"], "won") << "after " << bot.Moves() << " moves";
    EXPECT_EQ(stages, (std::set<int>{0, 1, 2}));
    // Bombs clear the board after the first stage, rockets after the second.
    EXPECT_THAT(sounds, Contains("bomb-explosion"));
    EXPECT_THAT(sounds, Contains("firework-whistle"));
    EXPECT_GE(won["coins"].get<int>(), start["coins"].get<int>() + 20);

    const Json complete = Call("level_complete");
    EXPECT_EQ(complete["level"]["LevelNum"], 3);
    EXPECT_EQ(complete["level"]["Reward"]["amount"], 20);
    EXPECT_TRUE(Call("level_fail").is_null());

    Run("wait 3\ntap NextButton\nwait 3");
    EXPECT_EQ(State()["level"], 4);
    EXPECT_EQ(State()["phase"], "playing");
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(LevelJourneyTest, ALossOnAFullDockTellsThePublisherAndARestartPlaysTheLevelAgain) {
    Run("level 8\nwait 3");
    const Json start = State();
    ASSERT_EQ(start["phase"], "playing");

    FillTheDock();
    Listen();
    const Json lost = State();
    ASSERT_EQ(lost["phase"], "lost");
    EXPECT_EQ(lost["level"], 8);
    EXPECT_EQ(lost["coins"], start["coins"]);
    // Overflowing may park more than the slots hold, so with 6 slots both 6 and 7 pass.
    EXPECT_GE(lost["dock"]["parked"].size(), lost["dock"]["slots"].get<size_t>());
    EXPECT_EQ(Call("level_fail")["level"]["LevelNum"], 8);
    EXPECT_TRUE(Call("level_complete").is_null());

    Run("wait 2\ntap RetryButton\nwait 3");
    // Collects the second level_start, which came after the last Listen.
    Listen();
    const Json again = State();
    EXPECT_EQ(again["level"], 8);
    EXPECT_EQ(again["phase"], "playing");
    EXPECT_THAT(again["dock"]["parked"], IsEmpty());
    EXPECT_EQ(Call("level_start")["level"]["AttemptNum"], 2);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

}  // namespace
