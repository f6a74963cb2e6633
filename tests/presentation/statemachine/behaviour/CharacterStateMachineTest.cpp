/*
 * Runs a state machine whose states, behaviours and triggers are components on named child
 * objects, described in YAML. Spawn creates the machine and remembers its object, the first step
 * enters the entry state, and Fire sets off a trigger by name. A trigger can be fired at any time,
 * but a switch follows only if the current state lists it. Probes record entering and leaving in
 * one static list, which the fixture clears, and count their own updates.
 */
#include <gmock/gmock.h>

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"
#include "presentation/statemachine/behaviour/StateMachineController.h"

using namespace Engine;
using namespace VantorGames::StateMachineBehaviour;
using testing::ElementsAre;

namespace {

/// A behaviour that notes when its state is entered and left, and can fire a trigger as it is entered.
class Probe : public StateBehaviour {
public:
    static void Describe(Type<Probe>& type) {
        type.Base<StateBehaviour>();
        // The YAML names another object here, and the field receives the trigger found on it.
        type.Field("fireOnEnter", &Probe::fireOnEnter);
    }

    void UpdateBehaviour() override { ++updates; }
    void OnBehaviourEnable() override {
        // Noted before the trigger fires, because firing may leave this state at once. Swapped,
        // "leave C" would come ahead of "enter C".
        heard->push_back("enter " + Name());
        if (fireOnEnter) {
            fireOnEnter->Trigger();
        }
    }
    void OnBehaviourDisable() override { heard->push_back("leave " + Name()); }

    int updates = 0;
    // Shared by all probes, so entries from different states keep their true order. It lives on
    // between tests.
    static inline Static<std::vector<std::string>> heard;

private:
    Ref<StateEvent> fireOnEnter;
};

/// Three states: A goes to B on ToB; B goes back to A on ToA, or a second after it was entered; C goes to A
/// as soon as it is entered.
constexpr const char* machine = R"(
    name: Npc
    components: [StateMachineController: {entryState: A}]
    children:
      - name: A
        components:
          - State: {behaviour: A, triggerTransitions: [{event: ToB, newState: B}, {event: ToC, newState: C}]}
          - Probe
      - name: B
        components:
          - State: {behaviour: B, triggerTransitions: [{event: ToA, newState: A}, {event: Wait, newState: A}]}
          - Probe
      - name: C
        components: [State: {behaviour: C, triggerTransitions: [{event: ToA, newState: A}]}, Probe: {fireOnEnter: ToA}]
      - {name: ToA, components: [StateEvent]}
      - {name: ToB, components: [StateEvent]}
      - {name: ToC, components: [StateEvent]}
      - {name: Wait, components: [WaitTrigger: {time: 1}]}
)";

class CharacterStateMachineTest : public testing::Test {
protected:
    CharacterStateMachineTest() { Probe::heard->clear(); }

    Ref<StateMachineController> Spawn(std::string_view yaml = machine) {
        const auto controller = game.Spawn<StateMachineController>(yaml);
        // A later Spawn replaces this, so Fire and ProbeOf reach the machine spawned last.
        npc = controller->GetObject();
        return controller;
    }

    void Fire(std::string_view trigger) { npc->Find(trigger)->GetComponent<StateEvent>()->Trigger(); }
    // Needs a current state, so a test must step the game once before asking.
    std::string Current(const Ref<StateMachineController>& controller) {
        return controller->CurrentState()->Name();
    }
    Ref<Probe> ProbeOf(std::string_view state) { return npc->Find(state)->GetComponent<Probe>(); }

    PresentationGame game{[](TypeRegistry& types) { types.Add<Probe>(); }};
    Ref<SceneObject> npc;
};

}  // namespace

TEST_F(CharacterStateMachineTest, EntersTheEntryStateStepsItAndSwitchesOnlyOnTheCurrentStatesTriggers) {
    const auto controller = Spawn();
    EXPECT_FALSE(controller->CurrentState()) << "none before it starts";
    game.Step(3);
    EXPECT_EQ(Current(controller), "A");
    // The first step both enters A and updates it, so three steps make three updates.
    EXPECT_EQ(ProbeOf("A")->updates, 3);

    Fire("ToA");
    EXPECT_EQ(Current(controller), "A") << "ToA belongs to states that are not current";
    Fire("ToB");
    EXPECT_EQ(Current(controller), "B");
    Fire("ToB");
    // Both triggers belong to A, which is no longer current, so B stays.
    Fire("ToC");
    EXPECT_EQ(Current(controller), "B");
    game.Step();
    EXPECT_EQ(ProbeOf("B")->updates, 1);
    EXPECT_EQ(ProbeOf("A")->updates, 3);
    EXPECT_THAT(*Probe::heard, ElementsAre("enter A", "leave A", "enter B"));
}

TEST_F(CharacterStateMachineTest, AWaitStartsOverWhenItsStateIsEnteredAgain) {
    const auto controller = Spawn();
    game.Step();
    Fire("ToB");
    game.Wait(0.5f);
    Fire("ToA");
    // A second entry into B, half a second after the first, which has to start the wait from zero.
    Fire("ToB");
    game.Wait(0.7f);
    // By now 0.5 + 0.7 = 1.2 seconds have passed since the first entry but only 0.7 since the
    // second. Another 0.4 makes 1.1, past the one second of the wait.
    EXPECT_EQ(Current(controller), "B") << "the first count would have ended by now";
    game.Wait(0.4f);
    EXPECT_EQ(Current(controller), "A");

    // Left before it ends, the wait still fires, but only the current state's transitions switch.
    Fire("ToB");
    game.Wait(0.2f);
    Fire("ToA");
    // C fires ToA as it is entered, so the machine is back in A before this returns.
    Fire("ToC");
    EXPECT_EQ(Current(controller), "A");
    // Brings the time since B was entered to 1.2 seconds, past the end of its wait.
    game.Wait(1);
    EXPECT_EQ(Current(controller), "A");
}

TEST_F(CharacterStateMachineTest, ATriggerFiredWhileAStateIsEnteredSwitchesAgainAtOnce) {
    const auto controller = Spawn();
    game.Step();
    // Drops the "enter A" of the start, leaving just the entries of the switch.
    Probe::heard->clear();
    Fire("ToC");
    EXPECT_EQ(Current(controller), "A");
    // One trigger makes two switches, the second nested in the first. C is already current when
    // its probe fires ToA, so its own transition answers.
    EXPECT_THAT(*Probe::heard, ElementsAre("leave A", "enter C", "leave C", "enter A"));
}

TEST_F(CharacterStateMachineTest, AMachineWithoutEntryIdlesAndATransitionToNowhereIsIgnored) {
    const auto idle = Spawn(R"(
        components: [StateMachineController]
        children: [{name: A, components: [State: {behaviour: A}, Probe]}]
    )");
    // Without an entry state there is nothing to enter, so the probe is never updated.
    game.Step(2);
    EXPECT_FALSE(idle->CurrentState());
    EXPECT_EQ(ProbeOf("A")->updates, 0);

    // The transition has an event but no newState, and A has no behaviour: firing Go must neither
    // leave A nor fail.
    const auto lost = Spawn(R"(
        components: [StateMachineController: {entryState: A}]
        children:
          - {name: A, components: [State: {triggerTransitions: [{event: Go}]}]}
          - {name: Go, components: [StateEvent]}
    )");
    game.Step();
    Fire("Go");
    game.Step();
    EXPECT_EQ(Current(lost), "A") << "a state without a behaviour simply stays";
}

TEST_F(CharacterStateMachineTest, DestroyingTheMachineLeavesItsStateAndItsTriggersLetGo) {
    const auto controller = Spawn();
    game.Step();
    // Held by the test so that the trigger can still be fired and its listeners counted after the
    // machine is gone.
    const Ref<StateEvent> toB = npc->Find("ToB")->GetComponent<StateEvent>();
    // Destroys the controller alone, while the object and its children stay. The current state is
    // left on the way out.
    DestroyNow(controller);
    EXPECT_THAT(*Probe::heard, ElementsAre("enter A", "leave A"));
    toB->Trigger();
    EXPECT_THAT(*Probe::heard, ElementsAre("enter A", "leave A"));

    // A is the only state that lists ToB, so with its State gone no listener may remain.
    DestroyNow(npc->Find("A")->GetComponent<State>());
    EXPECT_EQ(toB->Triggered.Count(), 0) << "a destroyed state unhooks its transitions";
}

TEST_F(CharacterStateMachineTest, EnterAndExitTriggersFireForTheirTagOrForAnyColliderWithoutOne) {
    // In YAML "~" is null, so the first row sets no tag and both visitors count. The second row
    // lets only Enemy through.
    const struct {
        const char* tag;
        std::vector<std::string> fired;
    } cases[] = {{"~", {"enter Enemy", "enter Friend", "exit Enemy", "exit Friend"}},
                 {"Enemy", {"enter Enemy", "exit Enemy"}}};
    for (const auto& [tag, fired] : cases) {
        SCOPED_TRACE(tag);
        // The tag is put in twice through {0}, and doubled braces come out single. The path ".."
        // points both triggers at the TriggerEvent on the zone itself.
        const Ref<SceneObject> zone = game.Spawn(fmt::format(R"(
            components: [BoxCollider: {{size: 2, isTrigger: true}}, TriggerEvent]
            children:
              - {{name: In, components: [EnterTrigger: {{trigger: .., tagCompare: {0}}}]}}
              - {{name: Out, components: [ExitTrigger: {{trigger: .., tagCompare: {0}}}]}}
        )",
                                                             tag));
        std::vector<std::string> heard;
        std::string moving;  ///< One visitor moves at a time.
        // The listener refers to local variables, so the zone has to be destroyed before they go
        // out of scope at the end of the row.
        zone->Find("In")->GetComponent<StateEvent>()->Triggered.Add(
            Listener<>::Unowned([&] { heard.push_back("enter " + moving); }));
        zone->Find("Out")->GetComponent<StateEvent>()->Triggered.Add(
            Listener<>::Unowned([&] { heard.push_back("exit " + moving); }));

        std::vector<Ref<SceneObject>> visitors;
        for (const char* name : {"Enemy", "Friend"}) {
            // Both visitors begin at x 9, well outside a zone of size 2, so nothing is entered
            // until they are moved.
            visitors.push_back(game.Spawn(fmt::format(
                "{{name: {0}, tag: {0}, position: [9, 0, 0], components: [Rigidbody: {{isKinematic: true}}, "
                "SphereCollider: {{radius: 0.2}}]}}",
                name)));
        }
        // Into the zone first and then back out. Both visitors move to one place before the next,
        // so the two enters come ahead of the two exits.
        for (const Vector3& place : {Vector3(), Vector3(9, 0, 0)}) {
            for (const Ref<SceneObject>& visitor : visitors) {
                moving = visitor->Name();
                visitor->GetTransform()->SetPosition(place);
                // A step after each single move lets the physics report it while the name in
                // moving still fits.
                game.Step();
            }
        }
        EXPECT_EQ(heard, fired);
        // Clears the world for the next row, whose zone and visitors stand in the same places.
        DestroyNow(zone);
        for (const Ref<SceneObject>& visitor : visitors) {
            DestroyNow(visitor);
        }
    }
}
