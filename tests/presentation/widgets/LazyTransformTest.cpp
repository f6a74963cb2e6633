/*
 * Checks a transform that closes on its targets over many frames, by stepping a game with fixed
 * frame times. The tests compare two views: the follower's own getters give the targets, while
 * Own() gives where the object stands at that moment. World and local targets are set under a
 * parent that then moves, turns or stretches, to show which of them holds through the change. The
 * last tests cover the mode that sets values at once and the halt of a running approach.
 */
#include "presentation/widgets/LazyTransform.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

namespace {

/// A follower under a parent that stands at [0, 0, 0] unturned, with a time constant of half a second.
class LazyTransformTest : public testing::Test {
protected:
    void SetUp() override {
        follower = game.Spawn<LazyTransform>("children: [{name: Follower, components: [LazyTransform]}]");
        parent = follower->GetTransform()->Parent();
    }

    Ref<Transform> Own() const { return follower->GetTransform(); }
    // The fixed frame time makes the shares predictable: 0.01 s over 0.5 s closes 2 % of the gap a
    // frame.
    void Frames(int count) { game.Step(count, 0.01f); }

    PresentationGame game;
    Ref<LazyTransform> follower;
    Ref<Transform> parent;
};

}  // namespace

TEST_F(LazyTransformTest, ClosesTheSameShareOfWhatIsLeftEachFrameAndLandsExactly) {
    follower->SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_NEAR(Own()->Position().x, 0.2f, 1e-4f) << "a hundredth of a second over half a second: 2 %";
    // The second frame takes 2 % of the 9.8 still left, not of the first 10, which gives 0.2 +
    // 0.196 = 0.396.
    Frames(1);
    EXPECT_NEAR(Own()->Position().x, 0.2f + 9.8f * 0.02f, 1e-4f);
    // Shares of 2 % alone would still leave 10 * 0.98^402, about 0.003, so the exact match below
    // depends on the finishing step.
    Frames(400);
    EXPECT_EQ(Own()->Position(), Vector3(10, 0, 0)) << "the least step finishes the approach";

    follower->SetRotation(AngleAxis(90, {0, 1, 0}));
    follower->SetLocalScale(Vector3(3));
    Frames(1);
    EXPECT_NEAR(Angle(Own()->Rotation(), Quaternion()), 1.8f, 0.01f);
    EXPECT_NEAR(Own()->LocalScale().x, 1 + 2 * 0.02f, 1e-4f);
    Frames(600);
    const Quaternion settled = Own()->Rotation();
    EXPECT_LT(Angle(settled, AngleAxis(90, {0, 1, 0})), 0.17f) << "it rests once the two all but agree";
    EXPECT_EQ(Own()->LocalScale(), Vector3(3));
    // Rotation may rest a little short of its target, so what counts is that further frames no
    // longer change it at all.
    Frames(10);
    EXPECT_EQ(Own()->Rotation(), settled);
}

TEST_F(LazyTransformTest, FollowsWhicheverTargetWasSetLastWhenTheParentMoves) {
    const struct {
        bool localLast;
        Vector3 expected;
    } cases[] = {{false, {5, 0, 0}}, {true, {1, 3, 0}}};
    for (const auto& [localLast, expected] : cases) {
        // Both cases use the same pair of objects, so the parent has to go back before the world
        // target is set.
        parent->SetPosition({0, 0, 0});
        follower->SetPosition({5, 0, 0});
        if (localLast) {
            follower->SetLocalPosition({1, 0, 0});
        }
        Frames(10);
        parent->SetPosition({0, 3, 0});
        // The world target stays at [5, 0, 0] although the parent rises by 3; the local one rises
        // with it, from [1, 0, 0] to [1, 3, 0].
        Frames(800);
        EXPECT_NEAR(glm::distance(Own()->Position(), expected), 0, 1e-5f) << localLast;
    }
    EXPECT_EQ(follower->Position(), Vector3(1, 0, 0)) << "the world target as of when it was set";
}

TEST_F(LazyTransformTest, CarriesTargetsThroughTheParentsTurnAndScale) {
    parent->SetLocalRotation(AngleAxis(90, {0, 0, 1}));
    parent->SetLocalScale({2, 1, 1});

    follower->SetLocalRotation(AngleAxis(30, {1, 0, 0}));
    EXPECT_LT(Angle(follower->Rotation(), AngleAxis(90, {0, 0, 1}) * AngleAxis(30, {1, 0, 0})), 0.01f);
    // The local target is the world one with the parent's turn taken off: 45 - 90 = -45 degrees.
    follower->SetRotation(AngleAxis(45, {0, 0, 1}));
    EXPECT_LT(Angle(follower->LocalRotation(), AngleAxis(-45, {0, 0, 1})), 0.01f);

    // No frame has run yet, so stopping here drops the turns asked for above and leaves the
    // follower unturned under its parent for the scale checks.
    follower->Stop();

    // The parent stretches the follower's own x, which points up the screen once the parent has turned.
    follower->SetUpdateMode(LazyTransform::UpdateMode::Immediately);
    follower->SetScale({4, 4, 1});
    EXPECT_NEAR(glm::distance(Own()->LocalScale(), Vector3(2, 4, 1)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(Own()->WorldScale(), Vector3(4, 4, 1)), 0, 1e-5f);
    EXPECT_EQ(follower->Scale(), Vector3(4, 4, 1));

    follower->SetUpdateMode(LazyTransform::UpdateMode::Lazy);
    parent->SetLocalScale({1, 1, 1});
    follower->SetScale({3, 3, 3});
    // Stretching the parent after the target is set tells the two readings apart: a local scale
    // worked out once would stay at 3, while x has to end at 3 / 3 = 1.
    parent->SetLocalScale({3, 1, 1});
    Frames(800);
    EXPECT_NEAR(glm::distance(Own()->LocalScale(), Vector3(1, 3, 3)), 0, 1e-4f)
        << "a world scale target is taken into local terms again each frame";
}

TEST_F(LazyTransformTest, ImmediatelySetsAtOnceYetFinishesWhatWasLeftMoving) {
    follower->SetPosition({10, 0, 0});
    Frames(1);
    follower->SetUpdateMode(LazyTransform::UpdateMode::Immediately);
    follower->SetLocalScale(Vector3(2));
    follower->SetLocalPosition({0, 7, 0});
    EXPECT_EQ(Own()->LocalScale(), Vector3(2));
    EXPECT_EQ(Own()->LocalPosition(), Vector3(0, 7, 0));
    // The local position was set at once, but the older world target still draws the object: x
    // gains 2 % of 10 and y drops below 7.
    Frames(1);
    EXPECT_GT(Own()->Position().x, 0.1f) << "the position was still moving to its world target";
    EXPECT_LT(Own()->Position().y, 7);

    // A world position set in this mode replaces the unfinished target, so the following frames
    // have nothing left to move.
    follower->SetPosition({1, 1, 1});
    Frames(5);
    EXPECT_EQ(Own()->Position(), Vector3(1, 1, 1));
}

TEST_F(LazyTransformTest, StopHoldsPositionAndRotationWhereTheyAre) {
    follower->SetPosition({10, 0, 0});
    follower->SetRotation(AngleAxis(90, {0, 1, 0}));
    follower->SetLocalScale(Vector3(3));
    // Twenty frames close about a third of each gap, so all three values are caught in
    // mid-approach.
    Frames(20);
    follower->Stop();
    const Vector3 position = Own()->Position();
    const Quaternion rotation = Own()->Rotation();
    const Vector3 scale = Own()->LocalScale();
    Frames(50);

    EXPECT_EQ(Own()->Position(), position);
    EXPECT_EQ(Own()->Rotation(), rotation);
    EXPECT_EQ(Own()->LocalScale(), scale);
    // The target is now the place where the object stopped; otherwise the getter would still give
    // [10, 0, 0].
    EXPECT_EQ(follower->Position(), position);
    EXPECT_EQ(follower->GetUpdateMode(), LazyTransform::UpdateMode::Lazy);
}
