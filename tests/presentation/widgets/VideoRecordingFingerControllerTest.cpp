/*
 * Checks a finger picture that follows the pointer through a lazy transform: the target jumps at
 * once, while the picture itself catches up over the next frames.
 */
#include "presentation/widgets/VideoRecordingFingerController.h"

#include <gtest/gtest.h>

#include "presentation/CanvasGame.h"

using namespace Engine;

TEST(VideoRecordingFingerController, TrailsThePointerAndShrinksWhileItIsHeld) {
    CanvasGame game;
    const auto finger = game.Show<LazyTransform>(R"(
        rect: {size: 80}
        components:
          - Image: {raycastTarget: false}
          - LazyTransform: {delayTime: 0.1}
          - VideoRecordingFingerController: {lazyTransform: .}
    )");
    const Ref<Transform> own = finger->GetTransform();

    game.Press({100, 200});
    // The finger's getters give the targets, which are set on the press itself.
    EXPECT_EQ(finger->Position(), Vector3(100, 200, 0));
    EXPECT_EQ(finger->LocalScale(), Vector3(0.9f));
    EXPECT_GT(own->Position().y, 200) << "it trails behind";
    game.MoveTo({300, 100}, 30);
    // One second is ten times the delay of 0.1 s, enough for the picture to arrive.
    game.Wait(1);
    EXPECT_NEAR(glm::distance(own->Position(), Vector3(300, 100, 0)), 0, 1e-3f);
    EXPECT_EQ(own->LocalScale(), Vector3(0.9f));

    game.Release();
    EXPECT_EQ(finger->LocalScale(), Vector3(1));
    game.Wait(1);
    EXPECT_EQ(own->LocalScale(), Vector3(1));
}
