/*
 * Checks world and local placement under a turned and scaled parent, across changes of parent and
 * under a scale of 0. The expected numbers follow from the YAML in the fixture, which spawns a new
 * yard for each test.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

using namespace Engine;

namespace {

class TransformTest : public testing::Test {
protected:
    Ref<Transform> At(std::string_view path) const { return yard->Find(path)->GetTransform(); }

    TestGame game;
    Ref<SceneObject> yard = game.Spawn(R"(
        children:
          - name: Crane
            position: [10, 0, 0]
            rotation: [0, 90, 0]
            scale: 2
            children: [{name: Hook, position: [0, 1, 3]}]
          - {name: Pool, scale: 0, position: [5, 5, 5]}
          - {name: Crate, position: [1, 2, 3], rotation: [0, 0, 45]}
    )");
};

}  // namespace

TEST_F(TransformTest, FollowsItsAncestors) {
    const auto hook = At("Crane/Hook");
    // (0, 1, 3) doubled is (0, 2, 6); the quarter turn about y takes z to x, giving (6, 2, 0), and
    // the crane adds 10.
    EXPECT_LT(glm::distance(hook->Position(), Vector3(16, 2, 0)), 1e-5f);
    // 2 units past the hook along the world's x are 1 along its own z, as the scale is 2.
    EXPECT_LT(glm::distance(hook->InverseTransformPoint({18, 2, 0}), Vector3(0, 0, 1)), 1e-5f);

    const uint32_t version = hook->Version();
    yard->GetTransform()->SetPosition({0, 100, 0});
    // An ancestor's move changes the version too, though the hook's local placement stays the
    // same.
    EXPECT_NE(hook->Version(), version);
    EXPECT_LT(glm::distance(hook->Position(), Vector3(16, 102, 0)), 1e-5f);
}

TEST_F(TransformTest, ANewParentKeepsTheWorldOrTheLocalPlacement) {
    const auto crate = At("Crate");
    crate->SetParent(At("Crane/Hook"));
    EXPECT_LT(glm::distance(crate->Position(), Vector3(1, 2, 3)), 1e-5f);
    EXPECT_LT(Angle(crate->Rotation(), FromEuler({0, 0, 45})), 0.1f);
    // Half the size under a scale of 2 keeps the world scale at 1.
    EXPECT_EQ(crate->LocalScale(), Vector3(0.5f));

    const Vector3 local = crate->LocalPosition();
    crate->SetParent(nullptr, Keep::LocalPlacement);
    // Without a parent, the old local numbers are the world position.
    EXPECT_EQ(crate->Position(), local);

    // The hook is below the yard, so this would close a cycle.
    EXPECT_THROW(yard->SetParent(yard->Find("Crane/Hook")), std::invalid_argument);
}

TEST_F(TransformTest, AScaleOfZeroGivesNoNaN) {
    const auto crate = At("Crate");
    crate->SetParent(At("Pool"));
    crate->SetPosition({7, 7, 7});
    // Under a scale of 0 no local position can reach (7, 7, 7), so it becomes 0 where a division
    // would give NaN or infinity.
    EXPECT_EQ(crate->LocalPosition(), Vector3(0));
    EXPECT_EQ(crate->InverseTransformPoint({1, 1, 1}), Vector3(0));

    crate->SetParent(At("Crane"));
    // The crate keeps the world placement it had in the pool: the pool's position and a scale of
    // 0.
    EXPECT_LT(glm::distance(crate->Position(), Vector3(5)), 1e-5f);
    EXPECT_EQ(crate->LocalScale(), Vector3(0));
}
