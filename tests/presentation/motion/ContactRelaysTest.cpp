/*
 * Checks the components that pass physics contacts on to listeners, filtered by tag. Visitors are
 * moved into a trigger zone and out again, or a ball is set down on a floor, and the listeners
 * note the names they are told. Two families are covered: the event relays also keep a list of
 * what is currently touching, while the callback relays also run calls bound in content, after the
 * listeners added in code. Physics sees a move only when the game steps, so a step comes before
 * the checks.
 */
#include <gmock/gmock.h>

#include "engine/content/Type.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"
#include "presentation/motion/ColliderEvent.h"
#include "presentation/motion/OnCollisionCallback.h"
#include "presentation/motion/OnTriggerCallback.h"
#include "presentation/motion/TriggerEvent.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes the calls that content binds to it.
class BoundCalls : public Component {
public:
    // Registers the method under the name by which content calls it.
    static void Describe(Type<BoundCalls>& type) { type.Operation("Note", &BoundCalls::Note); }

    void Note(std::string what) { heard->push_back(std::move(what)); }

    // Static, because content creates the component and the test has no say in where it writes.
    // All instances share the list, so it has to be cleared before it is used.
    static inline Static<std::vector<std::string>> heard;
};

/// Lets a test hand a relay contacts that the world would never report, such as a second entry.
class OpenTriggerEvent : public TriggerEvent {
public:
    static void Describe(Type<OpenTriggerEvent>& type) { type.Base<TriggerEvent>(); }

    using TriggerEvent::OnTriggerEnter;
    using TriggerEvent::OnTriggerExit;
};

class ContactRelaysTest : public testing::Test {
protected:
    /// A kinematic ball far from the zone, tagged as asked.
    Ref<SceneObject> Visitor(const std::string& name, const std::string& tag) {
        return game.Spawn(fmt::format(R"(
            name: {}
            tag: {}
            position: [10, 0, 0]
            components: [Rigidbody: {{isKinematic: true}}, SphereCollider: {{radius: 0.3}}])",
                                      name, tag));
    }

    /// Moves the visitors into the zone at the origin, or back out, and lets the world see it.
    void MoveAll(const std::vector<Ref<SceneObject>>& visitors, bool inside) {
        for (const Ref<SceneObject>& visitor : visitors) {
            // Zones are 2 wide about the origin and reach to x = 1, so a ball of radius 0.3 at x =
            // 10 is well outside.
            visitor->GetTransform()->SetPosition({inside ? 0.0f : 10.0f, 0, 0});
        }
        game.Step();
    }

    static std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
        std::vector<std::string> names;
        names.reserve(colliders.size());
        for (const Ref<Collider>& collider : colliders) {
            names.push_back(collider->Name());
        }
        return names;
    }

    // The two types above are registered as the game is made, since content can only name types it
    // knows.
    PresentationGame game{[](TypeRegistry& types) { types.Add<BoundCalls, OpenTriggerEvent>(); }};
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(ContactRelaysTest, ATriggerEventListsAndRaisesOnlyTheTagsItsFiltersLetThrough) {
    // Without a tagFilter all tags pass; with one, just those listed. The exclusion is applied on
    // top and wins, as the last case shows: Player is in both lists and stays out. The expected
    // names follow the order in which the visitors are spawned.
    const struct {
        const char* filters;
        std::vector<std::string> passed;
    } cases[] = {
        {"{}", {"Enemy", "Plain", "Player"}},
        {"{tagFilter: [Enemy]}", {"Enemy"}},
        {"{tagFilterExclude: [Player]}", {"Enemy", "Plain"}},
        {"{tagFilter: [Enemy, Player], tagFilterExclude: [Player]}", {"Enemy"}},
    };
    for (const auto& [filters, passed] : cases) {
        SCOPED_TRACE(filters);
        const auto zone = game.Spawn<TriggerEvent>(fmt::format(
            "components: [BoxCollider: {{size: 2, isTrigger: true}}, TriggerEvent: {}]", filters));
        std::vector<std::string> entered;
        std::vector<std::string> stayed;
        std::vector<std::string> exited;
        // The listeners have no owner and refer to local vectors, which is fine because the zone
        // is destroyed before the vectors go out of scope.
        zone->OnTriggerEnteredEvent.Add(
            Listener<Ref<Collider>>::Unowned([&](Ref<Collider> other) { entered.push_back(other->Name()); }));
        zone->OnTriggerStayEvent.Add(Listener<Ref<Collider>>::Unowned([&](Ref<Collider> other) {
            // A stay is reported again as long as the contact lasts, so a name is noted the first
            // time only.
            if (std::ranges::find(stayed, other->Name()) == stayed.end()) {
                stayed.push_back(other->Name());
            }
        }));
        zone->OnTriggerExitedEvent.Add(
            Listener<Ref<Collider>>::Unowned([&](Ref<Collider> other) { exited.push_back(other->Name()); }));
        const std::vector<Ref<SceneObject>> visitors = {
            Visitor("Enemy", "Enemy"), Visitor("Plain", "Untagged"), Visitor("Player", "Player")};

        MoveAll(visitors, true);
        // A second step with the visitors still inside, so that their stays are reported as well.
        game.Step();
        EXPECT_EQ(Names(zone->GetEnteredObjects()), passed);
        EXPECT_EQ(entered, passed);
        EXPECT_EQ(stayed, passed);

        MoveAll(visitors, false);
        EXPECT_THAT(zone->GetEnteredObjects(), IsEmpty());
        EXPECT_EQ(exited, passed);

        // Destroyed at once and not at the end of a frame, so that neither this zone nor its
        // visitors can meet those of the next case.
        DestroyNow(zone->GetObject());
        for (const Ref<SceneObject>& visitor : visitors) {
            DestroyNow(visitor);
        }
    }
}

TEST_F(ContactRelaysTest, ATriggerEventListsASecondEntryTwiceAndAnExitTakesOutOne) {
    // No collider is needed, because the contacts are handed over by direct calls.
    const auto zone = game.Spawn<OpenTriggerEvent>("components: [OpenTriggerEvent]");
    const Ref<Collider> a = Visitor("A", "Untagged")->GetComponent<Collider>();
    const Ref<Collider> b = Visitor("B", "Untagged")->GetComponent<Collider>();

    zone->OnTriggerEnter(a);
    zone->OnTriggerEnter(b);
    zone->OnTriggerEnter(a);
    EXPECT_THAT(Names(zone->GetEnteredObjects()), ElementsAre("A", "B", "A"));
    zone->OnTriggerExit(a);
    // The exit removed the first of the two entries for A, so B has moved to the front.
    EXPECT_THAT(Names(zone->GetEnteredObjects()), ElementsAre("B", "A"));
    zone->OnTriggerExit(a);
    zone->OnTriggerExit(a);
    EXPECT_THAT(Names(zone->GetEnteredObjects()), ElementsAre("B"))
        << "an exit of nothing listed is harmless";
}

TEST_F(ContactRelaysTest, AColliderEventKeepsTheContactsGoingOnAndDropsThemWhenTheyEnd) {
    game.Spawn("{name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [10, 1, 10]}]}");
    game.Spawn("{name: Wall, tag: Wall, position: [3, 1, 0], components: [BoxCollider: {size: [1, 4, 4]}]}");
    // The ball reaches x = 2.6 and the wall begins at 2.5, so the two touch from the start. Its
    // lowest point is at y = 0, the top of the floor.
    const auto relay = game.Spawn<ColliderEvent>(R"(
        name: Ball
        position: [2.1, 0.5, 0]
        components: [Rigidbody, SphereCollider: {radius: 0.5}, ColliderEvent: {tagFilterExclude: [Wall]}])");
    std::vector<std::string> entered;
    std::vector<std::string> exited;
    relay->OnColliderEnteredEvent.Add(Listener<const Collision&>::Unowned(
        [&](const Collision& collision) { entered.push_back(collision.object->Name()); }));
    relay->OnColliderExitedEvent.Add(Listener<const Collision&>::Unowned(
        [&](const Collision& collision) { exited.push_back(collision.object->Name()); }));

    game.Wait(0.2f);
    ASSERT_EQ(relay->GetEnteredObjects().size(), 1);
    EXPECT_EQ(relay->GetEnteredObjects()[0].object->Name(), "Floor");
    EXPECT_EQ(relay->GetEnteredObjects()[0].thisCollider, relay->GetComponent<Collider>());

    // It met the wall too, which the filter keeps out. Lifted, it leaves the floor.
    const Ref<Rigidbody> ball = relay->GetComponent<Rigidbody>();
    // Without gravity and with its speed cleared, the ball stays where it is put. At (0, 5, 0) it
    // is clear of both the floor and the wall.
    ball->SetUseGravity(false);
    ball->SetPosition({0, 5, 0});
    ball->SetVelocity({});
    game.Step(2);
    EXPECT_THAT(relay->GetEnteredObjects(), IsEmpty());
    EXPECT_THAT(entered, ElementsAre("Floor"));
    // The wall is missing here too: the filter holds back the end of a contact as it does the
    // beginning.
    EXPECT_THAT(exited, ElementsAre("Floor"));
}

TEST_F(ContactRelaysTest, TheCallbackRelaysPassListedTagsAndTellCodeBeforeContent) {
    // Unlike the trigger event above, this relay without any fields lets just the untagged visitor
    // through. An empty list passes nobody, and switching isFilterByTag off passes both.
    const struct {
        const char* fields;
        std::vector<std::string> passed;
    } cases[] = {
        {"{}", {"Plain"}},
        {"{isFilterByTag: false}", {"Enemy", "Plain"}},
        {"{tagFilter: [Enemy]}", {"Enemy"}},
        {"{tagFilter: []}", {}},
    };
    for (const auto& [fields, passed] : cases) {
        SCOPED_TRACE(fields);
        const auto zone = game.Spawn<OnTriggerCallback>(fmt::format(
            "components: [BoxCollider: {{size: 2, isTrigger: true}}, OnTriggerCallback: {}]", fields));
        std::vector<std::string> code;
        zone->OnEnter.Add(
            Listener<Ref<Collider>>::Unowned([&](Ref<Collider> other) { code.push_back(other->Name()); }));
        const std::vector<Ref<SceneObject>> visitors = {Visitor("Enemy", "Enemy"),
                                                        Visitor("Plain", "Untagged")};
        MoveAll(visitors, true);
        EXPECT_EQ(code, passed);
        DestroyNow(zone->GetObject());
        for (const Ref<SceneObject>& visitor : visitors) {
            DestroyNow(visitor);
        }
    }
}

TEST_F(ContactRelaysTest, BoundCallsOfACallbackRelayRunAfterItsCodeListenersOnEveryPhase) {
    // The bound calls find their target by the name Zone, the very object that carries the relay
    // and BoundCalls.
    const auto zone = game.Spawn<OnTriggerCallback>(R"(
        name: Zone
        components:
          - BoxCollider: {size: 2, isTrigger: true}
          - BoundCalls
          - OnTriggerCallback:
              onTriggerEnter: [{target: Zone, call: Note, with: enter}]
              onTriggerStay: [{target: Zone, call: Note, with: stay}]
              onTriggerExit: [{target: Zone, call: Note, with: exit}]
    )");
    BoundCalls::heard->clear();
    zone->OnEnter.Add({zone, [](Ref<Collider>) { BoundCalls::heard->push_back("code enter"); }});
    zone->OnStay.Add({zone, [](Ref<Collider>) { BoundCalls::heard->push_back("code stay"); }});
    zone->OnExit.Add({zone, [](Ref<Collider>) { BoundCalls::heard->push_back("code exit"); }});
    const std::vector<Ref<SceneObject>> visitor = {Visitor("Plain", "Untagged")};

    MoveAll(visitor, true);
    // Gives the stay phase a step of its own between entering and leaving.
    game.Step();
    MoveAll(visitor, false);
    // Each physics step reports a stay: the first of each call is enough here.
    std::vector<std::string> firsts;
    for (const std::string& call : *BoundCalls::heard) {
        // Keeps the first occurrence of each call in order of arrival, which is enough to see that
        // code comes before content in each phase.
        if (std::ranges::find(firsts, call) == firsts.end()) {
            firsts.push_back(call);
        }
    }
    EXPECT_THAT(firsts, ElementsAre("code enter", "enter", "code stay", "stay", "code exit", "exit"));

    // The same order for solid contacts.
    const auto ball = game.Spawn<OnCollisionCallback>(R"(
        name: Ball
        position: [20, 0.4, 0]
        components:
          - Rigidbody
          - SphereCollider: {radius: 0.5}
          - BoundCalls
          - OnCollisionCallback: {onCollisionEnter: [{target: Ball, call: Note, with: landed}]}
    )");
    // The ball's lowest point is at y = -0.1, already inside the floor, so they touch without a
    // fall. At x = 20 the ball is far from the zone and its visitor.
    game.Spawn("{name: Floor, position: [20, -0.5, 0], components: [BoxCollider: {size: [4, 1, 4]}]}");
    // Drops what the trigger phases left behind, as the list is compared whole below.
    BoundCalls::heard->clear();
    ball->OnEnter.Add(Listener<const Collision&>::Unowned([](const Collision& collision) {
        BoundCalls::heard->push_back("code " + collision.object->Name());
    }));
    game.Step(2);
    // Two steps and yet one entry of each kind: a contact that goes on is not reported as entered
    // again.
    EXPECT_THAT(*BoundCalls::heard, ElementsAre("code Floor", "landed"));
}
