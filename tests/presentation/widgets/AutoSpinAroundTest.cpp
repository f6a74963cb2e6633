/*
 * Checks that a spinner turns by a fixed angle each frame, however long the frame lasts, by
 * comparing its rotation after 60 frames with a product of known turns.
 */
#include "presentation/widgets/AutoSpinAround.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

TEST(AutoSpinAround, TurnsByTheSameAnglesEachFrameAboutItsOwnAxes) {
    const struct {
        const char* fields;
        float secondsEach;
        Quaternion expected;
    } cases[] = {
        // The defaults: 0.15 degrees a frame about z, 9 degrees a second at 60 frames a second.
        {"", 1.0f / 60, AngleAxis(90, {1, 0, 0}) * AngleAxis(9, {0, 0, 1})},
        {"", 1.0f / 30, AngleAxis(90, {1, 0, 0}) * AngleAxis(9, {0, 0, 1})},
        {"rotateDirection: [0.5, 0, 0], speed: 2", 1.0f / 60,
         AngleAxis(90, {1, 0, 0}) * AngleAxis(60, {1, 0, 0})},
    };
    // The turn is multiplied on the right, which makes it one about the object's own, already
    // tilted axis. In the last case 0.5 * 2 is one degree a frame, 60 in all.
    for (const auto& [fields, secondsEach, expected] : cases) {
        PresentationGame game;
        const auto spinner = game.Spawn<AutoSpinAround>(
            std::string("{rotation: [90, 0, 0], components: [AutoSpinAround: {") + fields + "}]}");
        game.Step(60, secondsEach);
        EXPECT_LT(Angle(spinner->GetTransform()->LocalRotation(), expected), 0.01f) << fields << secondsEach;
    }
}
