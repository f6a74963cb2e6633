/*
 * Checks the launched game, its bot and its invariant checks from inside the process, then runs
 * the built playtest program and judges it by exit status and output. The fixture's tests send
 * steps through one driver and read the result back as Json or as a LevelView, and some reach into
 * live scene objects to set up a state that plain play would not give. Since those objects belong
 * to the running game, each such test waits for the level before it looks them up.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/routines/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "host/system/CommandLine.h"
#include "journeys/support/Program.h"
#include "journeys/support/Steps.h"
#include "playtest/Invariants.h"
#include "playtest/LevelView.h"
#include "playtest/Report.h"
#include "playtest/Script.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/level/CW_LevelController.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;
using namespace Playtest;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The real game, from its launch.
class LevelPlayTest : public testing::Test {
protected:
    std::vector<Json> Run(const std::string& steps) { return RunSteps(driver, steps); }

    Json State() { return Run("state").at(0); }

    /// The names of the calls that the publisher's kit recorded since it was last asked.
    std::vector<Json> PublisherCalls() {
        std::vector<Json> calls;
        // Reading the events uses them up: a second call returns just what was recorded after the
        // first, so a caller must keep the list it got.
        for (const Json& event : Run("events")) {
            if (event.value("kit", "") == "publisher") {
                calls.push_back(event);
            }
        }
        return calls;
    }

    Driver driver;
};

TEST_F(LevelPlayTest, TheCarefulBotWinsTheFirstLevelByDraggingEarnsItsCoinsAndGoesOnToTheNext) {
    Run("wait 3");
    const Json start = State();
    EXPECT_EQ(start["level"], 1);
    EXPECT_EQ(start["stage"], 0);
    EXPECT_EQ(start["phase"], "playing");
    EXPECT_EQ(start["coins"], 100);
    EXPECT_THAT(start["tray"], SizeIs(3));
    EXPECT_THAT(start["trucks"], SizeIs(2));
    EXPECT_EQ(start["dock"]["slots"], 6);
    EXPECT_THAT(PublisherCalls(),
                Contains(testing::ResultOf([](const Json& call) { return call["name"]; }, "level_start")));

    // One move takes one group out of the tray, from 3 to 2.
    Run("move-bot\nwait 1");
    const Json moved = State();
    EXPECT_THAT(moved["tray"], SizeIs(2));
    EXPECT_EQ(driver.ErrorCount(), 0);

    Run("finish-level");
    const Json won = State();
    EXPECT_EQ(won["phase"], "won");
    EXPECT_EQ(won["level"], 1);
    // The 100 coins of the start plus the reward of 20; more is allowed.
    EXPECT_GE(won["coins"], 120);

    // Kept in a local because the iterator found below points into it.
    const std::vector<Json> calls = PublisherCalls();
    const auto complete =
        std::ranges::find(calls, "level_complete", [](const Json& call) { return call["name"]; });
    ASSERT_NE(complete, calls.end());
    EXPECT_EQ((*complete)["level"]["LevelNum"], 1);
    EXPECT_EQ((*complete)["level"]["Reward"]["amount"], 20);
    EXPECT_THAT(BrokenInvariants(), IsEmpty());

    // The win panel offers the next level.
    Run("wait 3\ntap NextButton\nwait 3");
    const Json next = State();
    EXPECT_EQ(next["level"], 2);
    EXPECT_EQ(next["phase"], "playing");
    // Going on to the next level neither pays nor costs coins.
    EXPECT_EQ(next["coins"], won["coins"]);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(LevelPlayTest, TheBotFindsTheOneMoveThatATutorialAllows) {
    Run("wait 3");
    const LevelView view = SeeLevel();
    ASSERT_THAT(view.tray, SizeIs(3));
    const Ref<Carrowind::DroneGroup> forced = view.tray.back().group;
    ASSERT_EQ(forced->Capacity(), 1);
    // The last slot with a box: the careful bot would not pick it first.
    const auto last = std::ranges::find_if(view.board.rbegin(), view.board.rend(),
                                           [](const SlotView& slot) { return slot.box && slot.isSettled; });
    // Guards the use of last->index below, which needs a slot that was found.
    ASSERT_NE(last, view.board.rend());
    Ref<Carrowind::BoardSlot> slot;
    // The view gives only an index, while the controller wants the scene object, so the slot with
    // the same index is looked up; it stays null when none matches.
    for (const auto candidate : FindAllOfType<Carrowind::BoardSlot>()) {
        slot = candidate->SlotIndex() == last->index ? candidate : slot;
    }

    const auto level = FindOfType<Carrowind::CW_LevelController>();
    // Both the group and the slot are forced, so one single pairing is left for the bot to find.
    level->SetInFTUE(true);
    level->SetForcedDrone(forced);
    level->SetForcedSlot(slot);
    Run("move-bot\nwait 1");
    // The forced group must be the one that left, and the tray's size shows that no other went
    // with it.
    EXPECT_FALSE(RestsInTray(forced));
    EXPECT_THAT(SeeLevel().tray, SizeIs(2));
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(LevelPlayTest, ALevelStepSetsWhichLevelComesNext) {
    EXPECT_EQ(Run("level 3\nwait 3\nstate").at(0)["level"], 3);
    EXPECT_EQ(State()["phase"], "playing");
    // The chosen level survives a relaunch without another level step.
    EXPECT_EQ(Run("relaunch\nwait 3\nstate").at(0)["level"], 3);
    EXPECT_EQ(Run("level 1\nwait 3\nstate").at(0)["level"], 1);
    // Levels count from 1, so 0 is refused just as a missing number is.
    EXPECT_THROW(Run("level 0"), UsageError);
    EXPECT_THROW(Run("level"), UsageError);
}

TEST_F(LevelPlayTest, TheInvariantsCatchWhatWouldBreakThem) {
    Run("wait 4");
    // Both checks must start out empty, or a complaint found below might not come from the
    // breakage.
    ASSERT_THAT(BrokenInvariants(), IsEmpty());
    ASSERT_THAT(BrokenOnceSettled(), IsEmpty());

    const auto coins = Content::Load<CurrencySO>("currencies/coins");
    // Each row breaks one thing, names the check that should notice and a part of its complaint.
    // The lambdas capture nothing, as they must to become plain function pointers, and so load
    // their objects anew.
    const struct {
        void (*breakIt)();
        void (*mend)();
        bool onceSettled;
        const char* complaint;
    } cases[] = {
        {[] { Content::Load<CurrencySO>("currencies/coins")->SetValue(-5); },
         [] { Content::Load<CurrencySO>("currencies/coins")->SetValue(100); }, false,
         "balance of coins is -5"},
        {[] { FindOfType<Camera>()->GetTransform()->SetLocalPosition(Vector3(std::nanf(""))); }, nullptr,
         false, "at a NaN"},
        {[] { Content::Load<CurrencySO>("currencies/coins")->SetHiddenValue(20); },
         [] { Content::Load<CurrencySO>("currencies/coins")->SetHiddenValue(0); }, true,
         "hidden from the bar"},
        {[] { Time::SetScale(0); }, [] { Time::SetScale(1); }, true, "time stands still"},
    };
    for (const auto& [breakIt, mend, onceSettled, complaint] : cases) {
        breakIt();
        // Contains leaves room for other complaints: the camera's row has no mend, so its NaN
        // position is still there when the later rows run.
        EXPECT_THAT(onceSettled ? BrokenOnceSettled() : BrokenInvariants(), Contains(HasSubstr(complaint)));
        if (mend) {
            mend();
        }
    }
    // The first row set -5 and its mend 100, so this shows that the balance was put back.
    EXPECT_EQ(coins->GetValue(), 100);

    // One box on two slots at once.
    std::vector<Ref<Carrowind::BoardSlot>> slots = FindAllOfType<Carrowind::BoardSlot>();
    // Only slots that hold a box are of use, and two are needed: the second is given the box of
    // the first. Nothing undoes this, so it comes last.
    std::erase_if(slots, [](Ref<Carrowind::BoardSlot> slot) { return !slot->BoxOnSlot(); });
    ASSERT_THAT(slots, SizeIs(testing::Ge(2u)));
    slots[1]->SetBoxOnSlot(slots[0]->BoxOnSlot());
    EXPECT_THAT(BrokenInvariants(), Contains(HasSubstr("a box is in 2 places at once: slot")));
}

TEST(PlaytestCommands, PlayAndMonkeyReportEachGameAndTellByTheirExitStatusHowThingsWent) {
    // Status 0 goes with games that ran without trouble, 2 with arguments that cannot be used: an
    // unknown bot, a backward range such as 2-1, level 0, a seed that is no number, or an option
    // without its value. The refused rows list no output, so only their status is checked.
    const struct {
        std::string arguments;
        int status;
        std::vector<std::string> output;
    } cases[] = {
        {"play --levels 1 --seeds 1-2 --bot careful",
         0,
         {R"("level":1,"seed":1,"result":"won")", R"("level":1,"seed":2,"result":"won")"}},
        {"play --levels 1 --seeds 3 --bot random", 0, {R"("seed":3,"result":"won")"}},
        {"monkey --seeds 5 --frames 600", 0, {R"("seed":5,"frames":)", R"("errors":0,"violations":0)"}},
        {"play --bot lazy", 2, {}},
        {"play --levels 2-1", 2, {}},
        {"play --levels 0", 2, {}},
        {"monkey --seeds x", 2, {}},
        {"monkey --frames", 2, {}},
    };
    for (const auto& [arguments, status, output] : cases) {
        std::vector<std::string> command = Split(arguments, ' ');
        // The program's own path goes before its arguments.
        command.insert(command.begin(), Program::Built("playtest"));

        Program playtest(command);
        EXPECT_EQ(playtest.ExitStatus(), status) << arguments << ": " << playtest.Errors();
        for (const std::string& part : output) {
            EXPECT_THAT(playtest.Output(), HasSubstr(part)) << arguments;
        }
    }
}

}  // namespace
