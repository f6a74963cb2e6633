/*
 * Runs a state machine assembled from YAML assets and checks the order of events through one
 * journal string. SetUp writes the state and transition assets, Machine spawns a controller over
 * some of them, and game steps drive its updates. State and Arm load the same assets by name,
 * which reaches the objects the machine is using because an asset is loaded once. A test that
 * needs other settings must rewrite the files before it calls Machine.
 */
#include "presentation/statemachine/EditableStateMachineController.h"

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/content/Type.h"
#include "presentation/PresentationGame.h"
#include "presentation/statemachine/StateMachineEvent.h"
#include "presentation/statemachine/StateSO.h"
#include "presentation/statemachine/TransitionSO.h"

using namespace Engine;
using namespace VantorGames::EditableStateMachine;

namespace {

/// What the states below have done, in order.
std::string journal;

/// A state that writes what happens to it, and may stop its machine when entered or updated.
class StepState : public StateSO {
public:
    enum class Stop : uint8_t { Never, OnEnable, OnUpdate };

    static void Describe(Type<StepState>& type) {
        type.Base<StateSO>();
        // Lets the YAML choose the moment, as in {stop: OnUpdate}.
        type.Field("stop", &StepState::stop);
    }

    void SetupState(const Payload& parameters) override {
        // The plain controller sends an empty payload, so there is no machine to take from it.
        // SelfSharingMachine sends itself as the single parameter.
        machine = parameters.TryGet<EditableStateMachineController>(0);
        journal += Name() + " set up with " + std::to_string(parameters.Size()) + ", ";
    }
    void StateEnable() override { Write("+", Stop::OnEnable); }
    void StateUpdate() override { Write("~", Stop::OnUpdate); }
    void StateDisable() override { Write("-", Stop::Never); }

private:
    void Write(const std::string& what, Stop stopsHere) {
        journal += Name() + what + ", ";
        if (stop == stopsHere && machine) {
            machine->StopStateMachine();
        }
    }

    Stop stop = Stop::Never;
    Ref<EditableStateMachineController> machine;
};

/// A transition that fires on the first update of its state once it is armed.
class ArmedTransition : public TransitionSO {
public:
    static void Describe(Type<ArmedTransition>& type) {
        type.Base<TransitionSO>();
        type.Field("armed", &ArmedTransition::armed);
    }

    // Hands over the same member event on each call, so arming the asset reaches a transition that
    // was built earlier.
    std::shared_ptr<Machine::State::Transition> Transition() override { return BuildTransition(event); }
    void SetupTransition(const Payload& /*parameters*/) override {}

    void Arm() { armed = true; }

private:
    bool armed = false;
    // The predicate reads the flag when it is asked, not when it is built. It captures this, so
    // the asset has to outlive any use of the event.
    std::shared_ptr<Machine::PredicateEvent> event =
        std::make_shared<Machine::PredicateEvent>([this] { return armed; });
};

/// Hands itself to its states, as a machine whose states drive it does.
class SelfSharingMachine : public EditableStateMachineController {
protected:
    void OnWake() override {
        // Stands in for the setup of the base class, which is why the journal then reads "set up
        // with 1" once for each state and not also "with 0".
        for (const Ref<StateSO> state : States()) {
            state->SetupState({Ref(this)});
        }
    }
};

class EditableStateMachineControllerTest : public testing::Test {
protected:
    void SetUp() override {
        // The journal is global and would otherwise carry entries over from the test before.
        journal.clear();
        // Idle and Busy lead to each other; Done leads nowhere.
        game.Write("assets/machine/idle.yaml", "StepState: {transitions: [machine/to-busy]}");
        // The order counts: to-idle is transition 0 and to-done is transition 1.
        game.Write("assets/machine/busy.yaml",
                   "StepState: {transitions: [machine/to-idle, machine/to-done]}");
        game.Write("assets/machine/done.yaml", "StepState: {}");
        game.Write("assets/machine/to-busy.yaml", "ArmedTransition: {targetState: machine/busy}");
        game.Write("assets/machine/to-idle.yaml", "ArmedTransition: {targetState: machine/idle}");
        game.Write("assets/machine/to-done.yaml", "ArmedTransition: {targetState: machine/done}");
    }

    // The first state listed is the one the machine starts in. Done is left out of the default
    // list and is reachable only through a transition of busy.
    Ref<EditableStateMachineController> Machine(std::string_view component = "EditableStateMachineController",
                                                std::string_view states = "[machine/idle, machine/busy]") {
        return game.Spawn<EditableStateMachineController>(
            fmt::format("components: [{}: {{states: {}}}]", component, states));
    }

    static Ref<StepState> State(const std::string& name) {
        return Content::Load<StepState>("machine/" + name);
    }
    static void Arm(const std::string& name) { Content::Load<ArmedTransition>("machine/" + name)->Arm(); }
    // Returns what was written since the last call and empties it. Some tests call it just to drop
    // entries they do not check.
    static std::string Journal() { return std::exchange(journal, {}); }

    PresentationGame game{
        [](TypeRegistry& types) { types.Add<StepState, ArmedTransition, SelfSharingMachine>(); }};
};

}  // namespace

TEST_F(EditableStateMachineControllerTest, RunsFromTheFirstStateThroughTransitionsThatEachAssetBuildsOnce) {
    const auto machine = Machine();
    // Setup happens on waking, in list order, before anything is started.
    EXPECT_EQ(Journal(), "idle set up with 0, busy set up with 0, ");
    game.Step();
    EXPECT_EQ(Journal(), "") << "not before it is started";

    machine->StartStateMachine();
    EXPECT_EQ(Journal(), "idle+, ");
    game.Step();
    EXPECT_EQ(Journal(), "idle~, ");

    Arm("to-busy");
    game.Step();
    // One step updates idle and then switches. Busy is entered in that step but gets its first
    // update in the next.
    EXPECT_EQ(Journal(), "idle~, idle-, busy+, ");
    game.Step();
    EXPECT_EQ(Journal(), "busy~, ");

    // Comparing pointers shows that an asset yields one state: the target of idle's transition is
    // the very state that busy itself returns.
    const auto busy = State("busy")->State();
    EXPECT_EQ(State("idle")->State()->Transitions().at(0)->TargetState(), busy);
    EXPECT_EQ(busy->Transitions().at(0)->TargetState(), State("idle")->State()) << "the cycle meets itself";
    EXPECT_TRUE(State("done")->State()->Transitions().empty());
}

TEST_F(EditableStateMachineControllerTest, WithoutStatesItNeverRuns) {
    const auto machine = Machine("EditableStateMachineController", "[]");
    machine->StartStateMachine();
    EXPECT_FALSE(machine->IsRunning());
}

TEST_F(EditableStateMachineControllerTest, AStopOnlyEndsTheUpdatesAndTheNextStartBeginsAgain) {
    const auto machine = Machine();
    machine->StartStateMachine();
    Arm("to-busy");
    game.Step();
    Journal();

    machine->StopStateMachine();
    game.Step(3);
    EXPECT_EQ(Journal(), "") << "busy stays current, unstopped";

    machine->StartStateMachine();
    // The stop left busy enabled, so it is the new start that disables it, before entering idle
    // again.
    EXPECT_EQ(Journal(), "busy-, idle+, ");
}

TEST_F(EditableStateMachineControllerTest, AStateThatStopsItsMachineFinishesTheUpdateUnderWay) {
    // Replaces the file from SetUp before any asset is loaded. With to-busy armed from the
    // beginning, the first update both stops the machine and finds a transition that holds.
    game.Write("assets/machine/idle.yaml", "StepState: {stop: OnUpdate, transitions: [machine/to-busy]}");
    game.Write("assets/machine/to-busy.yaml", "ArmedTransition: {targetState: machine/busy, armed: true}");
    const auto machine = Machine("SelfSharingMachine");
    EXPECT_EQ(Journal(), "idle set up with 1, busy set up with 1, ");

    machine->StartStateMachine();
    game.Step(3);
    // The first step writes idle~, and the switch to busy follows in the same update. The other
    // two steps add nothing, since the machine no longer runs.
    EXPECT_EQ(Journal(), "idle+, idle~, idle-, busy+, ") << "its transitions are still polled";
    EXPECT_FALSE(machine->IsRunning());
}

TEST_F(EditableStateMachineControllerTest, AStateThatStopsItsMachineOnEntryIsNeverUpdated) {
    game.Write("assets/machine/idle.yaml", "StepState: {stop: OnEnable, transitions: [machine/to-busy]}");
    const auto machine = Machine("SelfSharingMachine");
    Journal();

    machine->StartStateMachine();
    game.Step(3);
    // Stopped while start was still entering idle, so none of the three steps updates it.
    EXPECT_EQ(Journal(), "idle+, ");
}
