/*
 * Runs the ready-made routines on a CoroutineRunner and records when they call back, frame by
 * frame. A routine begins inside the call that starts it, so a first callback may come before that
 * call returns. The later tests cover the one managed routine a runner holds, which a new one
 * either replaces or gives way to.
 */
#include "core/helpers/CommonCoroutine.h"

#include <gmock/gmock.h>

#include "core/helpers/CoroutineRunner.h"
#include "engine/routines/Time.h"
#include "engine/scene/Scenes.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using namespace VantorGames;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsNan;
using testing::Pointwise;
using enum CoroutineRunner::InteruptBehaviour;

namespace {

class CommonCoroutineTest : public testing::Test {
protected:
    // Nothing is noted until a runner has run the returned routine. The note is captured by value
    // because the routine outlives this call.
    Routine NoteAfter(float seconds, std::string note, bool inRealTime = false) {
        return CommonCoroutine::Delay(seconds, inRealTime, [this, note] { notes += note; });
    }

    TestGame game;
    // Made with true so that the runner survives the loading of another scene.
    Ref<CoroutineRunner> runner = CoroutineRunner::CreateCoroutineRunner(true);
    std::string notes;
};

}  // namespace

TEST_F(CommonCoroutineTest, AFactorOvershootsAndThenEndsOnOne) {
    std::vector<float> factors;
    const auto note = [&](float factor) { factors.push_back(factor); };

    runner->StartRoutine(CommonCoroutine::LerpFactor(0.25f, note));
    game.Step(3, 0.1f);
    // The first call gets 0 at once. Frames of 0.1 over 0.25 seconds then give 0.4, 0.8 and 1.2,
    // and the last is followed by an exact 1, so a callback must cope with factors above 1.
    EXPECT_THAT(factors, Pointwise(FloatNear(1e-5f), {0.0f, 0.4f, 0.8f, 1.2f, 1.0f}));

    factors.clear();
    runner->StartRoutine(CommonCoroutine::LerpFactor(0, note));
    // With no duration the first factor is 0 / 0, which is not a number, and the closing 1 follows
    // without a frame.
    EXPECT_THAT(factors, ElementsAre(IsNan(), 1));
}

TEST_F(CommonCoroutineTest, AnIntervalCountsUntilItsConditionHolds) {
    std::vector<int> counts;
    // The limit is captured by value, since the parameter is gone when the condition is asked
    // later.
    const auto start = [&](size_t calls) {
        counts.clear();
        return runner->StartRoutine(CommonCoroutine::Interval(
            1, false, [&counts, calls] { return counts.size() >= calls; },
            [&](int count) { counts.push_back(count); }));
    };

    EXPECT_FALSE(start(0).IsRunning());
    // The condition held from the start, yet one call was made: it is asked after the callback.
    EXPECT_THAT(counts, ElementsAre(0));

    start(3);
    game.Wait(1.5f);
    EXPECT_THAT(counts, ElementsAre(0, 1));
    game.Wait(3);
    EXPECT_THAT(counts, ElementsAre(0, 1, 2));
}

TEST_F(CommonCoroutineTest, WaitsCallBackInOrderAndOnlyRealTimeOnesOutlastAFreeze) {
    Time::SetScale(0);
    runner->StartRoutine(NoteAfter(0.1f, "game"));
    runner->StartRoutine(CommonCoroutine::Wait(NoteAfter(0.5f, "real ", true), [&] { notes += "after "; }));
    // Is started last and waits for the first note, so "after" must follow "real" within the same
    // frame to come before it.
    runner->StartRoutine(
        CommonCoroutine::WaitUntil([&] { return !notes.empty(); }, [&] { notes += "until"; }));
    runner->StartRoutine(CommonCoroutine::WaitUntil([] { return true; }));

    game.Wait(1);
    EXPECT_EQ(notes, "real after until");
}

TEST_F(CommonCoroutineTest, WaitsOfOneLengthAreShared) {
    const Wait& half = CommonCoroutine::GetWaitForSeconds(0.5f);
    EXPECT_EQ(Yielders::Get(2).seconds, 2);
    EXPECT_EQ(&CommonCoroutine::GetWaitForSeconds(0.5f), &half);
}

TEST_F(CommonCoroutineTest, ARunnerIgnoresOrReplacesAndOutlivesItsScene) {
    runner->StartManagedCoroutine(NoteAfter(1, "replaced"), Ignore);
    // Stops the first routine and takes its place. The next one is dropped because this one is
    // still running, although it would have finished sooner.
    runner->StartManagedCoroutine(NoteAfter(1, "kept"), Replace);
    runner->StartManagedCoroutine(NoteAfter(0, "ignored"), Ignore);
    EXPECT_TRUE(runner->IsRunning());

    game.Write("scenes/empty.yaml", "objects: []");
    Scenes::Load("empty");
    game.Wait(2);
    EXPECT_EQ(notes, "kept");
    EXPECT_FALSE(runner->IsRunning());
}

TEST_F(CommonCoroutineTest, ARunnerIsFreeAgainAfterItsRoutineFails) {
    runner->StartManagedCoroutine(
        CommonCoroutine::Delay(0, false, [] { throw std::runtime_error("broken"); }), Ignore);
    game.Step();
    // The exception is logged and does not leave the runner marked as busy.
    EXPECT_TRUE(LogWatch::TakeError("broken"));
    EXPECT_FALSE(runner->IsRunning());
}

TEST_F(CommonCoroutineTest, ARoutineCanReplaceItselfInItsFirstStep) {
    const auto replace = [&](float) {
        notes += "first";
        runner->StartManagedCoroutine(NoteAfter(1, "second"), Replace);
    };
    // The first factor arrives inside this call, so the callback replaces the routine while it is
    // still being started. The runner must end up holding the inner one, and the replaced routine
    // must not call back again.
    runner->StartManagedCoroutine(CommonCoroutine::LerpFactor(1, replace), Replace);
    game.Step(2);
    EXPECT_TRUE(runner->IsRunning());

    // Stops the second routine before its second is over, which works only if the runner kept hold
    // of it.
    runner->StopManagedCoroutine();
    game.Wait(2);
    EXPECT_EQ(notes, "first");
}
