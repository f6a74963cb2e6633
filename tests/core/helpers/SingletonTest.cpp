/*
 * Checks which copy a singleton hands out when there are several, when scenes change, when copies
 * go and when there is none. Copies register themselves as they wake, so the order in which
 * objects are spawned or listed in a scene decides the outcome. Settings singletons are looked up
 * among the resource files instead.
 */
#include "core/helpers/Singleton.h"

#include <gtest/gtest.h>

#include "core/helpers/SingletonSO.h"
#include "core/helpers/StackSingleton.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

class Warden : public Singleton<Warden> {};
class Bar : public StackSingleton<Bar> {};
class Rules : public SingletonSO<Rules> {};

/// A manager that asks for another when it wakes.
class Porter : public Singleton<Porter> {
public:
    Ref<Warden> found;

protected:
    void OnWake() override {
        // The override hides the base version, so it has to be called for Porter to register
        // itself. The lookup that follows may run before the Warden has woken.
        Singleton::OnWake();
        found = Warden::Instance();
    }
};

class SingletonTest : public testing::Test {
protected:
    TestGame game{[](TypeRegistry& types) { types.Add<Warden, Porter, Bar, Rules>(); }};
};

}  // namespace

// By default the later copy goes together with its object, and a log line says so. A copy with
// duplicateAllow set takes over as the instance, and the earlier one stays in the scene.
TEST_F(SingletonTest, TheFirstStaysUnlessDuplicatesAreAllowed) {
    EXPECT_FALSE(Warden::Instance());

    const auto pair =
        game.Spawn("children: [{name: A, components: [Warden]}, {name: B, components: [Warden]}]");
    EXPECT_EQ(Warden::Instance()->Name(), "A");
    EXPECT_FALSE(pair->Find("B"));
    EXPECT_TRUE(LogWatch::Take(LogKind::Log, "Destroy duplicate singleton (anonymous namespace)::Warden"));

    game.Spawn("{name: C, components: [{Warden: {duplicateAllow: true}}]}");
    EXPECT_EQ(Warden::Instance()->Name(), "C");
    EXPECT_TRUE(pair->Find("A"));
}

TEST_F(SingletonTest, OneThatIsKeptAliveOutlivesItsSceneButNotTheApplication) {
    game.Write("scenes/yard.yaml", "objects: [{name: Warden, components: [{Warden: {keepAlive: true}}]}]");
    Scenes::Load("yard");
    const Ref<Warden> first = Warden::Instance();

    Scenes::Load("yard");
    // The second load brings a new Warden, which must give way to the one kept from the first
    // load.
    EXPECT_EQ(FindAllOfType<Warden>(), std::vector{first});

    game.Relaunch();
    EXPECT_FALSE(Warden::Instance());
}

// Porter is listed first, so it finds the Warden before that one wakes. When the Warden does wake
// it is already the instance, and must neither remove itself as a duplicate nor skip keepAlive;
// surviving the empty scene shows both.
TEST_F(SingletonTest, OneThatIsFoundBeforeItWakesIsNoDuplicateOfItself) {
    game.Write("scenes/yard.yaml", R"(
        objects:
          - {name: Porter, components: [Porter]}
          - {name: Warden, components: [{Warden: {keepAlive: true}}]})");
    game.Write("scenes/empty.yaml", "objects: []");
    Scenes::Load("yard");
    const Ref<Warden> found = Porter::Instance()->found;

    Scenes::Load("empty");
    EXPECT_TRUE(found);
}

TEST_F(SingletonTest, TheLatestStackedCopyWinsAndGivesWayWhenItGoes) {
    const auto a = game.Spawn<Bar>("components: [Bar]");
    const auto b = game.Spawn<Bar>("components: [Bar]");
    const auto c = game.Spawn<Bar>("components: [Bar]");
    EXPECT_EQ(Bar::Instance(), c);

    DestroyNow(b->GetObject());
    EXPECT_EQ(Bar::Instance(), c) << "a displaced copy going changes nothing";

    // Switching the current copy off is enough to make it give way. It falls back to a, because b
    // is already destroyed.
    c->GetObject()->SetActive(false);
    EXPECT_EQ(Bar::Instance(), a);

    const auto d = game.Spawn<Bar>("components: [Bar]");
    // The answer is a, not the more recent d, which was the current copy until this call displaced
    // it.
    Bar::SetInstance(c);
    EXPECT_EQ(Bar::Instance(), a) << "an inactive copy yields to the top of the stack";
    Bar::SetInstance(d);
    EXPECT_EQ(Bar::Instance(), d);
}

// A failed lookup is not remembered, so files written later are found, even in a subfolder. With
// two candidates the name decides: A wins although B was written first.
TEST_F(SingletonTest, AMissingSettingsAssetIsLoggedAndLookedForAgain) {
    EXPECT_FALSE(Rules::Instance());
    EXPECT_TRUE(LogWatch::Take(LogKind::Exception, "Rules"));

    game.Write("resources/deep/B.yaml", "Rules: {}");
    game.Write("resources/deep/A.yaml", "Rules: {}");
    EXPECT_EQ(Rules::Instance()->Name(), "A");
}
