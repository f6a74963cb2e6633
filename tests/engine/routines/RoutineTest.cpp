/*
 * Starts small coroutines on a Runner and steps the game to see in which frame they go on and what
 * stops them. After, EachFrame and InOrder are nested in one another, and Count() supplies the
 * action whose calls add up in the fixture. StartRoutine() runs the body at once, up to the first
 * wait that is not already over.
 */
#include "engine/routines/Routine.h"

#include <gmock/gmock.h>

#include "engine/object/CallbackList.h"
#include "engine/routines/Scheduler.h"
#include "engine/routines/Time.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Runner : public Component {};

using Action = std::function<void()>;

// Parameters are taken by value because a coroutine keeps them in its frame, while a reference
// could dangle after the first wait.
Routine After(Wait wait, Action action) {
    co_await wait;
    action();
}

Routine EachFrame(Action action) {
    while (true) {
        action();
        co_await NextFrame();
    }
}

Routine InOrder(Routine first, Action then) {
    co_await std::move(first);
    then();
}

// The unnamed parameter lives as long as the coroutine's frame, so the pointer's use count tells
// whether the frame was freed.
Routine Holding(std::shared_ptr<int>) {
    co_await Seconds(100);
}

class RoutineTest : public testing::Test {
protected:
    Action Count() {
        return [this] { ++count; };
    }

    // Declared before runner, so that the game exists when the object is created.
    TestGame game;
    Ref<Runner> runner = SceneObject::Create("Runner")->AddComponent<Runner>();
    int count = 0;
};

}  // namespace

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    // A frame lasts 1/60 second, so Seconds(1) takes 60 frames, or 30 at double speed. RealSeconds
    // ignores the scale: 0.5 takes 30 frames even at 0. A condition that already holds costs no
    // frame.
    const struct {
        Wait wait;
        float timeScale;
        int frames;  ///< 100: never.
    } cases[] = {
        {NextFrame(), 0, 1},
        {Seconds(0), 1, 1},
        {Seconds(1), 1, 60},
        {Seconds(1), 2, 30},
        {Seconds(0.1f), 0, 100},
        {RealSeconds(0.5f), 0, 30},
        {EndOfFrame(), 0, 1},
        {PhysicsStep(), 1, 1},
        {PhysicsStep(), 0, 100},
        {Until([] { return true; }), 1, 0},
        {Until([] { return Time::Scale() > 5; }), 1, 100},
    };
    for (const auto& row : cases) {
        Time::SetScale(row.timeScale);
        const RoutineHandle routine = runner->StartRoutine(After(row.wait, Count()));
        int frames = 0;
        for (; routine.IsRunning() && frames < 100; ++frames) {
            game.Step();
        }
        EXPECT_EQ(frames, row.frames) << "row " << &row - cases;
        // Ends the rows that never finish, so they do not run on during the next ones.
        routine.Stop();
    }
}

TEST_F(RoutineTest, ANestedRoutineRunsToItsEndAndHandsOnItsFailure) {
    std::vector<long> frames;
    const Action note = [&] { frames.push_back(Time::FrameCount()); };
    runner->StartRoutine(InOrder(InOrder(After(Seconds(0.05f), note), note), note));
    runner->StartRoutine(InOrder(After(NextFrame(), [] { throw std::runtime_error("jammed"); }), Count()));
    game.Step(5);

    // 0.05 seconds are 3 frames. The outer routines go on in the very frame in which the inner one
    // ends, with no frame lost per level.
    EXPECT_THAT(frames, ElementsAre(3, 3, 3));
    // The exception passes through the outer routine, whose action is skipped, and is logged once.
    EXPECT_EQ(count, 0);
    EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre("jammed"));
}

TEST_F(RoutineTest, ARoutineMayStopItselfOrEndItsOwner) {
    RoutineHandle self;
    // Destroying the owner comes last because the other endings still need it.
    const Action endings[] = {
        [&] { self.Stop(); },
        [&] { runner->StopAllRoutines(); },
        [&] { runner->GetObject()->SetActive(false); },
        [&] { DestroyNow(runner->GetObject()); },
    };
    for (const Action& end : endings) {
        count = 0;
        runner->GetObject()->SetActive(true);
        self = runner->StartRoutine(InOrder(EachFrame([&] {
                                                // The first pass runs inside StartRoutine(), before
                                                // self is assigned, so the ending waits for the
                                                // third.
                                                if (++count == 3) {
                                                    end();
                                                }
                                            }),
                                            Count()));
        game.Step(6);
        // A fourth count would mean another pass, or an outer routine that took the stopped one
        // for finished.
        EXPECT_EQ(count, 3) << "ending " << &end - endings;
        EXPECT_EQ(Scheduler::RunningCount(), 0);
    }
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButNotTasks) {
    runner->StartRoutine(After(Seconds(0.1f), [&] { count += 1; }));
    StartTask(runner, After(Seconds(0.1f), [&] { count += 10; }));
    runner->GetObject()->SetActive(false);
    EXPECT_FALSE(runner->StartRoutine(EachFrame(Count())).IsRunning());
    runner->GetObject()->SetActive(true);

    runner->StartRoutine(After(Seconds(0.1f), [&] { count += 100; }));
    runner->SetEnabled(false);
    game.Wait(1);
    // The 1 is lost on deactivation, the task's 10 arrives, and so does the 100, as disabling just
    // the component stops no routine.
    EXPECT_EQ(count, 110);
}

TEST_F(RoutineTest, NothingRunsOnceItsOwnerIsDestroyedAndItsLocalsAreFreed) {
    const auto local = std::make_shared<int>();
    CallbackList<> event;
    event.Add({runner, Count()});
    runner->StartRoutine(After(NextFrame(), Count()));
    StartTask(runner, After(EndOfFrame(), Count()));
    StartTask(runner, Holding(local));
    CallAfter(runner, 0.1f, Count());

    DestroyNow(runner->GetObject());
    event.Invoke();
    game.Wait(1);
    EXPECT_EQ(count, 0);
    // Only the test's own pointer is left.
    EXPECT_EQ(local.use_count(), 1);
}

TEST_F(RoutineTest, TimeIsClampedAndEveryFrameGetsAPhysicsStep) {
    // The steps together cover the whole frame: 1/240 second gets one short step rather than none,
    // 30 seconds are cut to the longest frame, and negative time counts as 0.
    const struct {
        float frameSeconds;
        int steps;
        float covered;
    } cases[] = {
        {1.0f / 60, 2, 1.0f / 60}, {1.0f / 240, 1, 1.0f / 240}, {30, 12, Time::longestFrame}, {-1, 0, 0}};

    for (const auto& [frameSeconds, steps, covered] : cases) {
        Time::BeginFrame(frameSeconds);
        int stepCount = 0;
        float stepped = 0;
        for (; Time::NextPhysicsStep(); ++stepCount) {
            stepped += Time::Delta();
        }
        EXPECT_EQ(stepCount, steps) << frameSeconds;
        EXPECT_NEAR(stepped, covered, 1e-6f) << frameSeconds;
        // Delta() is the length of a step inside the loop and that of the frame once the steps are
        // used up.
        EXPECT_FLOAT_EQ(Time::Delta(), covered) << frameSeconds;
    }
}
