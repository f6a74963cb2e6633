/*
 * Steps a game in which one object follows two others by weight, then destroys a source and
 * disables the constraint.
 */
#include "engine/scene/ParentConstraint.h"

#include <gtest/gtest.h>

#include "support/TestGame.h"

using namespace Engine;

TEST(ParentConstraint, BlendsItsLiveSourcesByWeightWhileEnabled) {
    TestGame game;
    const auto root = game.Spawn(R"(
        children:
          - {name: A, position: [4, 0, 0]}
          - {name: B, rotation: [0, 80, 0]}
          - name: Follower
            components:
              - ParentConstraint: {sources: [{transform: A, positionOffset: [0, 8, 0]}, {transform: B, weight: 3}]})");
    const auto follower = root->Find("Follower")->GetTransform();

    game.Step();
    // A counts 1 and B 3: (4, 8, 0) / 4 gives (1, 2, 0), and 80 * 3 / 4 gives 60 degrees.
    EXPECT_EQ(follower->Position(), Vector3(1, 2, 0));
    EXPECT_NEAR(follower->EulerAngles().y, 60, 0.01f);

    DestroyNow(root->Find("B"));
    game.Step();
    // The weights are shared out among the sources left, so A now counts fully.
    EXPECT_EQ(follower->Position(), Vector3(4, 8, 0));

    follower->GetComponent<ParentConstraint>()->SetEnabled(false);
    root->Find("A")->GetTransform()->SetPosition(Vector3(0));
    game.Step();
    // Once disabled, the constraint leaves the follower at its last place.
    EXPECT_EQ(follower->Position(), Vector3(4, 8, 0));
}
