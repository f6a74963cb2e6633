/*
 * Records the callbacks that components receive and compares their order with the expected text
 * while objects are spawned, switched, destroyed and loaded with scenes. Witness adds each call to
 * the shared journal and then runs onCallback, through which a test can step in at a chosen
 * moment. When() sets that hook, replacing the one before. Take() returns the journal and empties
 * it, so a later check sees just the calls made since.
 */
#include "engine/scene/Lifecycle.h"

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using testing::EndsWith;

namespace {

std::string journal;
/// Runs after each callback has been noted.
std::function<void(Component&, std::string_view)> onCallback;

/// Notes each callback as "<object>.<callback>".
class Witness : public Component {
protected:
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void Note(std::string_view callback) {
        // Noted ahead of the hook, which may throw or destroy this component.
        journal += fmt::format("{}.{} ", Name(), callback);
        if (onCallback) {
            onCallback(*this, callback);
        }
        // Touches its own memory after whatever that did to it.
        ++callCount;
    }

    int callCount = 0;
};

class EarlyWitness : public Witness {
public:
    // Lower orders are called first, so this one goes ahead of a plain Witness.
    static void Describe(Type<EarlyWitness>& type) { type.ExecutionOrder(-1); }
};

class LifecycleTest : public testing::Test {
protected:
    // Teardown of the previous test's game may have added entries after the last Take().
    LifecycleTest() { journal.clear(); }
    // This body runs before the game member is destroyed. Callbacks during that teardown must not
    // reach a hook that refers to locals of a test that has already returned.
    ~LifecycleTest() override { onCallback = nullptr; }

    static std::string Take() { return std::string(Trim(std::exchange(journal, ""))); }

    static void When(std::string name, std::string callback, std::function<void(Component&)> action) {
        // Captures copies, since the hook outlives this call. It fires on each match, not just on
        // the first.
        onCallback = [=](Component& witness, std::string_view called) {
            if (witness.Name() == name && called == callback) {
                action(witness);
            }
        };
    }

    TestGame game{[](TypeRegistry& types) { types.Add<Witness, EarlyWitness>(); }};
};

}  // namespace

TEST_F(LifecycleTest, CallsByExecutionOrderAndThenByCreation) {
    game.Spawn("{name: A, components: [Witness], children: [{name: B, components: [EarlyWitness]}]}");
    game.Spawn("{name: C, components: [Witness]}");
    // B is a child of A but has the lower order, so it comes first. Each component is enabled
    // right after it wakes, before the next one wakes.
    EXPECT_EQ(Take(), "B.wake B.enable A.wake A.enable C.wake C.enable");

    game.Step();
    // There are no physics steps yet: a component gets them only from the frame after its start.
    EXPECT_EQ(Take(), "B.start A.start C.start B.frame A.frame C.frame B.late A.late C.late");
    game.Step();
    // A frame of this length holds two physics steps, and each goes through all the components
    // before the next begins.
    EXPECT_EQ(Take(),
              "B.step A.step C.step B.step A.step C.step B.frame A.frame C.frame B.late A.late C.late");
}

TEST_F(LifecycleTest, WakesWhenFirstActiveAndStartsOnlyOnce) {
    const auto parent =
        game.Spawn("{active: false, children: [{name: A, components: [{Witness: {enabled: false}}]}]}");
    const auto witness = parent->GetComponentInChildren<Witness>();
    game.Step();
    EXPECT_EQ(Take(), "");

    parent->SetActive(true);
    game.Step();
    // A disabled component wakes with its object but is neither enabled nor started.
    EXPECT_EQ(Take(), "A.wake");

    witness->SetEnabled(true);
    game.Step();
    parent->SetActive(false);
    game.Step();
    EXPECT_EQ(Take(), "A.enable A.start A.frame A.late A.disable");

    witness->GetObject()->SetParent(nullptr);
    game.Step();
    // Leaving the inactive parent makes the object active again. It has started before, so there
    // is no second start and the physics steps come at once.
    EXPECT_EQ(Take(), "A.enable A.step A.step A.frame A.late");
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndSparesWhatNeverWoke) {
    const auto object = game.Spawn(R"(
        name: A
        components: [Witness]
        children: [{name: B, components: [Witness]}, {name: Asleep, active: false, components: [Witness]}]
    )");
    const auto child = object->Find("B");
    bool couldReachChild = false;
    When("A", "destroy", [&](Component&) { couldReachChild = static_cast<bool>(child); });

    Destroy(object);
    // A second request in the same frame adds no second round of callbacks.
    Destroy(object);
    EXPECT_TRUE(object);
    game.Step();

    // Both objects are disabled before either is destroyed, the parent first each time. Asleep
    // never woke, so it gets no destroy callback.
    EXPECT_THAT(Take(), EndsWith("B.late A.disable B.disable A.destroy B.destroy"));
    // A reference to the child still works during the parent's destroy callback and is empty
    // afterwards.
    EXPECT_TRUE(couldReachChild);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), EmptyReference);
}

TEST_F(LifecycleTest, AComponentMayDestroyItselfInEachCallback) {
    const std::function<void(Component&)> ways[] = {
        [](Component& self) { DestroyNow(&self); },
        [](Component& self) { DestroyNow(self.GetObject()); },
        [](Component& self) { DestroyNow(self.GetObject()->Parent()); },
    };

    for (const char* callback :
         {"wake", "enable", "start", "step", "frame", "late", "pause", "blur", "disable", "destroy"}) {
        for (const auto& way : ways) {
            Take();
            // Set before the spawn, because wake and enable are called during it.
            When("A", callback, way);
            const auto root = game.Spawn("children: [{name: A, components: [Witness]}]");
            // The second frame is needed for the step callback, which does not come in the first.
            game.Step(2);
            // Going away gives blur and then pause; coming back gives focus and resume.
            for (const bool isAway : {true, false}) {
                game.App().SetFocused(!isAway);
                game.App().SetPaused(isAway);
            }
            // Triggers disable and destroy, which nothing above does to a witness that is still
            // alive.
            DestroyNow(FindOfType<Witness>());
            game.Step();

            const std::string calls = Take();
            const std::string after = calls.substr(calls.find(callback) + std::strlen(callback));
            // What must follow depends on how far the component had come. After wake it is not yet
            // enabled, and in disable it is already on its way out, so only destroy remains;
            // elsewhere both are still due.
            const std::string expected =
                callback == std::string("destroy") ? ""
                : callback == std::string("wake") || callback == std::string("disable")
                    ? " A.destroy"
                    : " A.disable A.destroy";
            EXPECT_EQ(after, expected) << callback << ", way " << &way - ways;
            DestroyNow(root);
        }
    }
}

TEST_F(LifecycleTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    When("A", "frame", [](Component&) { throw std::runtime_error("broken lamp"); });
    game.Spawn("{name: A, components: [Witness], children: [{name: B, components: [Witness]}]}");
    game.Step();

    // A itself goes on as well, with its late callback in the same frame.
    EXPECT_THAT(Take(), EndsWith("A.frame B.frame A.late B.late"));
    EXPECT_TRUE(LogWatch::TakeError("broken lamp"));
}

TEST_F(LifecycleTest, WhatIsMadeUnderADyingObjectGoesWithItWithoutWaking) {
    game.Write("templates/late.yaml", "components: [Witness]");
    Ref<SceneObject> latecomer;
    When("A", "destroy", [&](Component& self) {
        latecomer = Instantiate(Content::Load<SceneObject>("late"), {.parent = self.GetObject()});
    });

    DestroyNow(game.Spawn("{name: A, components: [Witness]}"));
    // The latecomer leaves no entry: it never woke, so it gets no destroy callback either.
    EXPECT_EQ(Take(), "A.wake A.enable A.disable A.destroy");
    EXPECT_FALSE(latecomer);
}

TEST_F(LifecycleTest, QuittingPausesFirstAndLeavesNoObjectBehind) {
    game.Quit();
    // Counted with no game running, so whatever the relaunched game creates must be gone after the
    // second Quit().
    const int objectsBefore = LiveObjectCount();
    game.Relaunch();
    Scenes::KeepAcrossLoads(game.Spawn("{name: Kept, components: [Witness]}"));
    game.Spawn("{name: A, components: [Witness]}");
    Take();

    game.Quit();
    // Pause and quit reach all objects before the first is destroyed. Kept was created first yet
    // goes last, after the objects of the scene.
    EXPECT_EQ(Take(), "Kept.pause A.pause Kept.quit A.quit A.disable A.destroy Kept.disable Kept.destroy");
    EXPECT_EQ(LiveObjectCount(), objectsBefore);
}

TEST_F(LifecycleTest, ASingleLoadRemovesTheOldScenesBeforeTheNewOneWakes) {
    game.Write("scenes/one.yaml", "objects: [{name: One, components: [Witness]}, {name: Kept}]");
    game.Write("scenes/two.yaml", "objects: [{name: Two, components: [Witness]}]");
    game.Write("scenes/broken.yaml", "objects: [{name: Broken, components: [Witness, Nonsense]}]");
    const auto kept = Scenes::Load("one")->RootObjects()[1];
    Scenes::KeepAcrossLoads(kept);
    Take();

    EXPECT_THROW(Scenes::Load("broken"), DataError);
    // The unknown component fails the load before anything changes: One stays, and the broken
    // scene's Witness does not wake.
    EXPECT_EQ(Take(), "");

    const auto two = Scenes::Load("two");
    EXPECT_EQ(Take(), "One.disable One.destroy Two.wake Two.enable");
    EXPECT_FALSE(Scenes::Find("one"));
    // New objects now go into the scene that replaced the old one.
    EXPECT_EQ(SceneObject::Create("New")->GetScene(), two);
    EXPECT_TRUE(kept);
}

TEST_F(LifecycleTest, SceneOperationsReportProgressWaitForActivationAndCompleteOnce) {
    game.Write("scenes/base.yaml", "objects: []");
    game.Write("scenes/top.yaml", "objects: [{name: Top, components: [Witness]}]");
    const auto base = Scenes::Load("base");

    int completions = 0;
    const auto load = Scenes::LoadAsync("top", LoadSceneMode::Additive);
    load->allowSceneActivation = false;
    load->completed.Add({base, [&] { ++completions; }});
    game.Step(3);
    // Until activation is allowed, the load waits at 0.9 and none of its objects wakes.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Take(), "");

    load->allowSceneActivation = true;
    game.Step(3);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(completions, 1);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(Scenes::Active(), base);

    Scenes::SetActive(Scenes::Find("top"));
    const auto unload = Scenes::UnloadAsync("top");
    const auto missing = Scenes::LoadAsync("nowhere");
    game.Step();
    EXPECT_THAT(Take(), EndsWith("Top.destroy"));
    EXPECT_TRUE(unload->isDone && !unload->hasFailed);
    // Unloading the active scene hands that role to the one that is left.
    EXPECT_EQ(Scenes::Active(), base);
    // The failed load throws nothing here; it ends as done and failed, and the path goes to the
    // log.
    EXPECT_TRUE(missing->isDone && missing->hasFailed);
    EXPECT_TRUE(LogWatch::TakeError("scenes/nowhere.yaml"));
}
