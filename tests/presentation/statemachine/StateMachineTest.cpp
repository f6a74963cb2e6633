/*
 * Tests the state machine on its own, without scene or assets, by comparing one log string that
 * states and events write to. MakeState builds a state that logs, Link adds a transition to it,
 * and the controller starts, updates and stops the graph. Transitions do not keep their targets
 * alive, so the fixture's list does. Log empties the string as it returns it, so each check sees
 * just the latest step.
 */
#include <gtest/gtest.h>

#include "presentation/statemachine/StateMachineBehaviour.h"
#include "presentation/statemachine/StateMachineController.h"
#include "presentation/statemachine/StateMachineEvent.h"

using namespace Engine;
using VantorGames::StateMachine::StateMachine;
using State = StateMachine::State;
using Transition = StateMachine::State::Transition;

namespace {

class StateMachineTest : public testing::Test, public Record {
protected:
    /// A manual event that also tells when it is enabled and disabled.
    class Signal : public StateMachine::ManualEvent {
    public:
        // Keeps a reference to the fixture's string, which therefore has to outlive the signal.
        Signal(std::string& log, std::string name) : log(log), name(std::move(name)) {}
        void Enable() override {
            // The base call must stay, as it is what makes the event live. The override only adds
            // a log entry.
            ManualEvent::Enable();
            log += name + " on, ";
        }
        void Disable() override {
            ManualEvent::Disable();
            log += name + " off, ";
        }

    private:
        std::string& log;
        std::string name;
    };

    /// A state whose behaviour and events write to the log. The fixture keeps it, as an owner must.
    std::shared_ptr<State> MakeState(const std::string& name) {
        // The listeners are taken in the order enable, disable, update, logged as +, - and ~. They
        // copy the name because they outlive this call.
        const auto state = std::make_shared<State>(std::make_shared<StateMachine::ActionBehaviour>(
            Listener<>(this, [this, name] { log += name + "+, "; }),
            Listener<>(this, [this, name] { log += name + "-, "; }),
            Listener<>(this, [this, name] { log += name + "~, "; })));
        state->StateStarted().Add({this, [this, name](State&) { log += name + " started, "; }});
        state->StateEnded().Add({this, [this, name](State&) { log += name + " ended, "; }});
        states.push_back(state);
        return state;
    }

    static void Link(const std::shared_ptr<State>& from, std::shared_ptr<StateMachine::Event> event,
                     const std::shared_ptr<State>& to) {
        // Copies the list, appends and sets it back, so the order of the Link calls is the order
        // in which transitions are polled.
        auto transitions = from->Transitions();
        transitions.push_back(std::make_shared<Transition>(std::move(event), to));
        from->SetTransitions(std::move(transitions));
    }

    static std::shared_ptr<StateMachine::PredicateEvent> When(std::function<bool()> predicate) {
        return std::make_shared<StateMachine::PredicateEvent>(std::move(predicate));
    }

    std::string Log() { return std::exchange(log, {}); }

    std::string log;
    std::vector<std::shared_ptr<State>> states;
    // Declared last and so destroyed first, while the states and the log they write to still
    // exist.
    StateMachine::Controller controller;
};

}  // namespace

TEST_F(StateMachineTest, ASwitchStopsTheOldStateBeforeItStartsTheNewOne) {
    const auto idle = MakeState("idle");
    const auto open = MakeState("open");
    const auto opening = std::make_shared<Signal>(log, "opening");
    Link(idle, opening, open);
    Link(open, std::make_shared<Signal>(log, "closing"), idle);

    controller.Start(idle);
    // Starting enables the behaviour, then the transition events, and only then announces the
    // state.
    EXPECT_EQ(Log(), "idle+, opening on, idle started, ");

    opening->InvokeTrigger();
    // Leaving runs in the same order as entering: behaviour, events, announcement. All of it is
    // done before open is touched.
    EXPECT_EQ(Log(), "idle-, opening off, idle ended, open+, closing on, open started, ");
    EXPECT_EQ(controller.CurrentState(), open);

    controller.Start(open);
    EXPECT_EQ(Log(), "open-, closing off, open ended, open+, closing on, open started, ")
        << "starting the current state starts it again";
}

TEST_F(StateMachineTest, OfTwoTransitionsThatHoldTheEarlierWinsAndTheNewStateWaitsForTheNextUpdate) {
    const auto idle = MakeState("idle");
    const auto first = MakeState("first");
    const auto second = MakeState("second");
    int secondAsked = 0;
    Link(idle, When([] { return true; }), first);
    // Holds whenever it is asked and counts the asking, so the test can tell a transition that was
    // polled in vain from one that was skipped.
    Link(idle, When([&secondAsked] { return ++secondAsked > 0; }), second);
    controller.Start(idle);
    Log();

    controller.Update();
    EXPECT_EQ(controller.CurrentState(), first);
    // No "first~" here: the state entered during an update is not updated by that same call.
    EXPECT_EQ(Log(), "idle~, idle-, idle ended, first+, first started, ");
    EXPECT_EQ(secondAsked, 1) << "asked after the switch, to no effect";

    controller.Update();
    EXPECT_EQ(Log(), "first~, ");
}

TEST_F(StateMachineTest, AManualEventFiresOnlyWhileItsStateIsStarted) {
    const auto idle = MakeState("idle");
    const auto done = MakeState("done");
    const auto finish = std::make_shared<StateMachine::ManualEvent>();
    Link(idle, finish, done);
    // A state that tries to leave while it is being entered.
    const auto behaviour = std::static_pointer_cast<StateMachine::ActionBehaviour>(idle->Behaviour());
    // Replaces the logging listener. Enabling comes before the events go on, so this trigger fires
    // while the event is still off and is lost.
    behaviour->SetOnEnable({this, [&finish] { finish->InvokeTrigger(); }});

    finish->InvokeTrigger();
    controller.Start(idle);
    EXPECT_EQ(controller.CurrentState(), idle) << "neither before the start nor while enabling";

    controller.Stop();
    finish->InvokeTrigger();
    finish->Trigger();
    EXPECT_EQ(controller.CurrentState(), idle) << "nor after the stop, even forced";

    // The same start that ignored the trigger above now leaves the event live, so a trigger sent
    // after it has returned does switch.
    controller.Start(idle);
    finish->InvokeTrigger();
    EXPECT_EQ(controller.CurrentState(), done);
}

TEST_F(StateMachineTest, ATransitionBackToItsOwnStateRestartsItAndItsLaterEventsAreLiveAgain) {
    const auto idle = MakeState("idle");
    const auto done = MakeState("done");
    bool isFirstTime = true;
    // True on the first call and false from then on. A predicate that stayed true would restart
    // idle on each update.
    Link(idle, When([&isFirstTime] { return std::exchange(isFirstTime, false); }), idle);
    Link(idle, When([] { return true; }), done);
    controller.Start(idle);
    Log();

    controller.Update();
    // A single update does all this. The restart turns idle's events on again, so the second
    // transition, polled next, finds its event live and moves on to done. In the test with two
    // targets the second one had no effect, because its state had been left.
    EXPECT_EQ(Log(),
              "idle~, idle-, idle ended, idle+, idle started, idle-, idle ended, done+, done started, ");
    EXPECT_EQ(controller.CurrentState(), done);
}

TEST_F(StateMachineTest, AStoppedStateStaysCurrentAndIsUpdatedButNeverLeaves) {
    const auto idle = MakeState("idle");
    Link(idle, When([] { return true; }), MakeState("done"));
    controller.Start(idle);
    controller.Stop();
    Log();

    controller.Update();
    EXPECT_EQ(controller.CurrentState(), idle);
    // Stopping turned the transition events off but left the behaviour in place, so the update
    // reaches idle although the predicate is true.
    EXPECT_EQ(Log(), "idle~, ");
}

TEST_F(StateMachineTest, AGraphWithCyclesGoesWithItsStatesAndAGoneTargetCannotBeEntered) {
    // Counted before any state exists, as the baseline for the last check.
    const int objectsBefore = LiveObjectCount();
    {
        const auto idle = MakeState("idle");
        const auto busy = MakeState("busy");
        Link(idle, When([] { return true; }), busy);
        Link(busy, When([] { return true; }), idle);
        Link(busy, When([] { return true; }), busy);
        controller.Start(idle);
        controller.Update();
        EXPECT_EQ(controller.CurrentState(), busy);
        // Drops the fixture's hold. The local pointers go at the end of the block, so idle has no
        // owner left, while busy lives on as the current state.
        states.clear();
    }

    // Busy can still be updated, and its first link, to idle, is polled before the one to itself.
    EXPECT_THROW(controller.Update(), std::invalid_argument)
        << "the first transition leads to a state that is gone";
    // The failed switch leaves nothing current. The count is then back at the baseline, so neither
    // the cycle nor busy's link to itself has kept a state alive.
    EXPECT_EQ(controller.CurrentState(), nullptr);
    EXPECT_EQ(LiveObjectCount(), objectsBefore);
}
