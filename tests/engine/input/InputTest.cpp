/*
 * Posts two whole taps before the first frame begins and checks that each BeginFrame hands out
 * just one of them, pressed and released at its own position.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

using namespace Engine;
using Kind = InputEvent::Kind;

TEST(Input, TwoTapsWithinOneFrameAreEachSeenWhereTheyHappened) {
    for (const float x : {10, 20}) {
        Input::Post({Kind::PointerDown, {x, 0}});
        Input::Post({Kind::PointerUp, {x, 0}});
        Input::Post({Kind::PointerMove, {99, 99}});
    }

    for (const float x : {10, 20}) {
        Input::BeginFrame();
        EXPECT_TRUE(Input::WasPointerPressed() && Input::WasPointerReleased() && !Input::IsPointerHeld());
        EXPECT_EQ(Input::PointerPosition(), Vector2(x, 0));
    }

    // A release with no press before it must not count as a release.
    Input::Post({Kind::PointerUp, {}});
    Input::BeginFrame();
    EXPECT_FALSE(Input::WasPointerPressed() || Input::WasPointerReleased());
}
