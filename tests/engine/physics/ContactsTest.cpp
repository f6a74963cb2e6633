/*
 * Runs small physics scenes and compares what each object hears about collisions and triggers with
 * an expected line of text. ContactLog turns the callbacks into that text and keeps the last
 * Collision for closer checks. Tests spawn objects from YAML, step the world, then call Take,
 * which also empties the log, so each comparison covers only what came after the one before.
 * Contacts can also end between steps, when a collider or body leaves the world.
 */
#include "engine/physics/Contacts.h"

#include <gtest/gtest.h>

#include "engine/content/Type.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

/// Notes what its object hears, as "Enter Ground" or "TriggerExit Zone", a run of the same once.
class ContactLog : public Component {
public:
    // Empties the text but leaves latest as it is, so a Stay that simply goes on after a Take is
    // not noted again.
    std::string Take() { return std::exchange(heard, ""); }
    const Collision& Last() const { return last; }

protected:
    void OnCollisionEnter(const Collision& collision) override { Note("Enter", collision); }
    void OnCollisionStay(const Collision& collision) override { Note("Stay", collision); }
    void OnCollisionExit(const Collision& collision) override { Note("Exit", collision); }
    void OnTriggerEnter(Ref<Collider> other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Ref<Collider> other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Ref<Collider> other) override { Note("TriggerExit", other); }

private:
    void Note(std::string_view phase, const Collision& collision) {
        // The object reported is the one holding the collider, not the one holding the body: the
        // ground hears of Shell, not Box.
        EXPECT_EQ(collision.object, collision.collider->GetObject());
        last = collision;
        Note(phase, collision.collider);
    }

    void Note(std::string_view phase, Ref<Collider> other) {
        const std::string entry = fmt::format("{} {}", phase, other->Name());
        // Stay comes again and again while contact lasts; skipping repeats makes the text
        // independent of the number of steps.
        if (entry != latest) {
            heard += (heard.empty() ? "" : ", ") + entry;
            latest = entry;
        }
    }

    std::string heard;
    std::string latest;
    Collision last;
};

class SelfDestructing : public Component {
protected:
    // Ends the contact from inside the callback that reports it, while the other side may not have
    // been told yet.
    void OnTriggerEnter(Ref<Collider> /*other*/) override { DestroyNow(GetObject()); }
};

class ContactsTest : public testing::Test {
protected:
    static std::string Take(Ref<SceneObject> object) { return object->GetComponent<ContactLog>()->Take(); }

    // The component types must be registered here, before a scene can name them in YAML.
    TestGame game{[](TypeRegistry& types) { types.Add<ContactLog, SelfDestructing>(); }};
};

TEST_F(ContactsTest, ABoxFallsOntoTheGroundAndRestsThereUntilItIsLiftedAway) {
    const Ref<SceneObject> ground = game.Spawn(R"(
        {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}, ContactLog]})");
    // The body's collider sits below it, so both objects hear its contacts.
    const Ref<SceneObject> box = game.Spawn(R"(
        name: Box
        position: [0, 3, 0]
        components: [Rigidbody, ContactLog]
        children: [{name: Shell, components: [BoxCollider, ContactLog]}])");
    const Ref<SceneObject> shell = box->Find("Shell");
    const auto body = box->GetComponent<Rigidbody>();

    // In half a second the box falls about 1.2 of the 2.5 to the ground, so nothing has touched
    // yet.
    game.Wait(0.5f);
    EXPECT_EQ(Take(ground), "");
    game.Wait(2.5f);
    EXPECT_NEAR(box->GetTransform()->Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(body->Velocity()), 0, 0.01f);
    EXPECT_EQ(Take(ground), "Enter Shell, Stay Shell");
    EXPECT_EQ(Take(box), "Enter Ground, Stay Ground");
    EXPECT_EQ(Take(shell), "Enter Ground, Stay Ground");

    const Collision& seenByBox = shell->GetComponent<ContactLog>()->Last();
    EXPECT_EQ(seenByBox.thisCollider, shell->GetComponent<Collider>());
    EXPECT_FALSE(seenByBox.rigidbody);
    ASSERT_FALSE(seenByBox.contacts.empty());
    // The normal points towards the side that hears it: up for the box, down for the ground.
    EXPECT_NEAR(seenByBox.contacts[0].normal.y, 1, 1e-3f);
    EXPECT_NEAR(seenByBox.contacts[0].point.y, 0, 0.02f);
    const Collision& seenByGround = ground->GetComponent<ContactLog>()->Last();
    EXPECT_EQ(seenByGround.rigidbody, body);
    EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1, 1e-3f);

    // Casts see the box where the world has put it.
    EXPECT_EQ(Physics::Raycast({{0.2f, 5, 0}, -Direction::up})->collider, shell->GetComponent<Collider>());
    EXPECT_NEAR(Physics::Raycast({{0.2f, 5, 0}, -Direction::up})->point.y, 1, 0.02f);

    // Lifted by hand, the box is clear of the ground after one step. That step also lets it fall a
    // little, hence 3.9 and not 4.
    body->SetPosition({0, 4, 0});
    game.Step();
    EXPECT_EQ(Take(ground), "Exit Shell");
    EXPECT_EQ(Take(box), "Exit Ground");
    // An exit has no points of contact left to report.
    EXPECT_TRUE(ground->GetComponent<ContactLog>()->Last().contacts.empty());
    EXPECT_GT(box->GetTransform()->Position().y, 3.9f);
}

TEST_F(ContactsTest, ACollisionTellsEachSideHowFastTheOtherCame) {
    const Ref<SceneObject> ground = game.Spawn(R"(
        {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}, ContactLog]})");
    const Ref<SceneObject> ball = game.Spawn(R"(
        {name: Ball, position: [0, 2, 0], components: [Rigidbody, SphereCollider: {bounciness: 1}, ContactLog]})");

    // A fall of 1.5 takes about 0.55 seconds, so the ball has just hit the ground.
    game.Wait(0.6f);
    // Twelve characters are exactly "Enter Ground"; whatever the bounce adds after it is not
    // compared.
    ASSERT_EQ(Take(ball).substr(0, 12), "Enter Ground");
    // The ball has fallen 1.5, so it came at about sqrt(2 g h).
    EXPECT_NEAR(ground->GetComponent<ContactLog>()->Last().relativeVelocity.y, -5.4f, 0.3f);
    EXPECT_NEAR(ball->GetComponent<ContactLog>()->Last().relativeVelocity.y, 5.4f, 0.3f);
}

TEST_F(ContactsTest, ATriggerHearsWhatEntersItUntilItLeavesOrLeavesTheWorld) {
    const struct {
        const char* how;
        // A std::function rather than a plain pointer, because the first row captures the test to
        // run the world.
        std::function<void(Ref<SceneObject>)> leave;
        const char* zoneHears;
    } cases[] = {
        {"falls through",
         [this](Ref<SceneObject> visitor) {
             // At 5 a second for half a second it drops 2.5, well past the zone's lower face at
             // -0.5.
             visitor->GetComponent<Rigidbody>()->SetVelocity({0, -5, 0});
             game.Wait(0.5f);
         },
         "TriggerEnter Visitor, TriggerStay Visitor, TriggerExit Visitor"},
        {"is destroyed", [](Ref<SceneObject> visitor) { DestroyNow(visitor); },
         "TriggerEnter Visitor, TriggerStay Visitor, TriggerExit Visitor"},
        {"loses its body",
         [](Ref<SceneObject> visitor) { visitor->GetComponent<Rigidbody>()->SetEnabled(false); },
         "TriggerEnter Visitor, TriggerStay Visitor, TriggerExit Visitor"},
        {"is deactivated", [](Ref<SceneObject> visitor) { visitor->SetActive(false); },
         "TriggerEnter Visitor, TriggerStay Visitor, TriggerExit Visitor"},
    };
    for (const auto& [how, leave, zoneHears] : cases) {
        SCOPED_TRACE(how);
        const Ref<SceneObject> zone = game.Spawn(R"(
            {name: Zone, components: [BoxCollider: {size: [4, 1, 4], isTrigger: true}, ContactLog]})");
        // Its own trigger, inside the zone too, hears nothing of it: triggers do not sense each other.
        const Ref<SceneObject> visitor = game.Spawn(R"(
            name: Visitor
            position: [0, 1.5, 0]
            components: [Rigidbody, SphereCollider: {radius: 0.2}, ContactLog]
            children: [{name: Sense, components: [SphereCollider: {radius: 2, isTrigger: true}, ContactLog]}])");
        const Ref<SceneObject> sense = visitor->Find("Sense");

        // Falls about 1.2, from 1.5 to roughly 0.3, which is inside the zone.
        game.Wait(0.5f);
        ASSERT_LT(visitor->GetTransform()->Position().y, 0.5f);
        // Without gravity and at a slow drift it stays inside the zone until the row makes it
        // leave.
        visitor->GetComponent<Rigidbody>()->SetUseGravity(false);
        visitor->GetComponent<Rigidbody>()->SetVelocity({0, -0.1f, 0});
        game.Step();
        // Taking the visitor's log here leaves only the exit to be read later. The zone's log is
        // left alone, so it still holds the whole story.
        EXPECT_EQ(Take(visitor), "TriggerEnter Zone, TriggerStay Zone");

        leave(visitor);
        // Apart from the row that falls through, no step has run since the visitor left, so the
        // exit must have been told at once.
        EXPECT_EQ(Take(zone), zoneHears);
        // A destroyed visitor leaves a Ref that tests false, and there is no log left to ask.
        if (visitor) {
            EXPECT_EQ(Take(visitor), "TriggerExit Zone");
            EXPECT_EQ(Take(sense), "");
        }
        // An exit already told must not be told again by the next step.
        game.Step();
        EXPECT_EQ(Take(zone), "");
        DestroyNow(zone);
        DestroyNow(visitor);
    }
}

TEST_F(ContactsTest, ACollisionEndsAtOnceWhenEitherColliderLeaves) {
    for (const char* leaving : {"Ground", "Box"}) {
        SCOPED_TRACE(leaving);
        const Ref<SceneObject> ground = game.Spawn(R"(
            {name: Ground, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}, ContactLog]})");
        const Ref<SceneObject> box = game.Spawn(R"(
            {name: Box, position: [0, 0.5, 0], components: [Rigidbody, BoxCollider, ContactLog]})");
        game.Wait(0.2f);
        // Empties the box's log but not the ground's, which is why the ground shows all three
        // entries below.
        EXPECT_EQ(Take(box), "Enter Ground, Stay Ground");

        (leaving == std::string_view("Box") ? box : ground)->GetComponent<Collider>()->SetEnabled(false);
        EXPECT_EQ(Take(box), "Exit Ground");
        EXPECT_EQ(Take(ground), "Enter Box, Stay Box, Exit Box");

        // With nothing to stand on, it falls.
        game.Wait(0.5f);
        // Half a second of falling takes it from 0.5 to about -0.7, whichever of the two colliders
        // was turned off.
        EXPECT_LT(box->GetTransform()->Position().y, -0.5f);
        EXPECT_EQ(Take(box), "");
        DestroyNow(ground);
        DestroyNow(box);
    }
}

TEST_F(ContactsTest, ATriggerUnderABodyGoesWithItAndSensesWhatItMeets) {
    const Ref<SceneObject> guard = game.Spawn(R"(
        name: Guard
        position: [-5, 0, 0]
        components: [Rigidbody: {isKinematic: true}, ContactLog]
        children: [{name: Vision, components: [SphereCollider: {radius: 2, isTrigger: true}, ContactLog]}])");
    // The crate reaches from -0.5 to 0.5 in x. The guard's trigger has radius 2, so from -5 it
    // ends at -3 and touches nothing.
    const Ref<SceneObject> crate = game.Spawn("{name: Crate, components: [BoxCollider, ContactLog]}");
    game.Step();
    EXPECT_EQ(Take(crate), "");

    // From -2 the trigger reaches to 0, inside the crate. Only the transform is moved, and the
    // trigger must follow.
    guard->GetTransform()->SetPosition({-2, 0, 0});
    game.Step(2);
    EXPECT_EQ(Take(guard->Find("Vision")), "TriggerEnter Crate, TriggerStay Crate");
    // The guard hears what its child's trigger senses because it holds the body, while the crate
    // is told of the trigger's own object, Vision.
    EXPECT_EQ(Take(guard), "TriggerEnter Crate, TriggerStay Crate");
    EXPECT_EQ(Take(crate), "TriggerEnter Vision, TriggerStay Vision");

    // Now it ends at -1, short of the crate.
    guard->GetTransform()->SetPosition({-3, 0, 0});
    game.Step();
    EXPECT_EQ(Take(crate), "TriggerExit Vision");
}

TEST_F(ContactsTest, NeitherSideHearsMoreOfAContactThatACallbackHasEnded) {
    // The visitor destroys itself on entering. Made before or after the zone, it is told before or after it.
    for (const bool isVisitorFirst : {true, false}) {
        SCOPED_TRACE(isVisitorFirst);
        const char* const visitorYaml =
            "{name: Visitor, components: [Rigidbody: {useGravity: false}, SphereCollider, SelfDestructing]}";
        // Exactly one of early and late is set, so the visitor is spawned either before or after
        // the zone.
        const Ref<SceneObject> early = isVisitorFirst ? game.Spawn(visitorYaml) : nullptr;
        const Ref<SceneObject> zone =
            game.Spawn("{name: Zone, components: [BoxCollider: {size: 4, isTrigger: true}, ContactLog]}");
        const Ref<SceneObject> late = isVisitorFirst ? nullptr : game.Spawn(visitorYaml);

        game.Step();
        // Both are false by now: one was never set, and the other's object has destroyed itself.
        EXPECT_FALSE(early || late);
        const std::string heard = Take(zone);
        // If the visitor is told first, the contact is over before the zone hears of the enter,
        // and it may get the exit alone. In neither order may a stay follow.
        EXPECT_TRUE(heard == "TriggerExit Visitor" || heard == "TriggerEnter Visitor, TriggerExit Visitor")
            << heard;
        game.Step();
        EXPECT_EQ(Take(zone), "");
        DestroyNow(zone);
    }
}

}  // namespace
