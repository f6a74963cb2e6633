/*
 * Checks the frame period chosen for each pacing and the real time spent waiting.
 */
#include "host/window/FramePacer.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(FramePacer, NeverLetsFramesRunFree) {
    // With the flag set, the cap lies 3 percent above the display: 120 * 1.03 = 123.6. A display
    // rate of 0 counts as 60.
    const struct {
        Screen::Pacing pacing;
        int displayRate;
        double rate;
    } cases[] = {
        {{true, 30}, 120, 123.6}, {{true, 0}, 0, 61.8}, {{false, 30}, 120, 30},
        {{false, -1}, 144, 144},  {{false, 0}, 0, 60},
    };
    for (const auto& [pacing, displayRate, rate] : cases) {
        EXPECT_NEAR(1 / FramePacer::FramePeriod(pacing, displayRate), rate, 0.01);
    }

    FramePacer pacer;
    const float first = pacer.WaitForFrame(0.005);
    EXPECT_GE(first + pacer.WaitForFrame(0.005), 0.0099f);
}
