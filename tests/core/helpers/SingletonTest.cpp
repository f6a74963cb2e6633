#include "core/helpers/Singleton.h"

#include <gtest/gtest.h>

#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

class Warden : public Singleton<Warden> {};

class SingletonTest : public testing::Test {
protected:
    TestGame game{[](TypeRegistry& types) { types.Add<Warden>(); }};
};

}  // namespace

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
    EXPECT_EQ(FindAllOfType<Warden>(), std::vector{first});

    game.Relaunch();
    EXPECT_FALSE(Warden::Instance());
}
