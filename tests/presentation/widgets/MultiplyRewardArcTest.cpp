#include "presentation/widgets/MultiplyRewardArc.h"

#include <gtest/gtest.h>

#include "presentation/CanvasGame.h"

using namespace Engine;

namespace {

/// An arc 600 units wide and 300 high at the middle of the canvas, two segments of equal weight, a swing of
/// one crossing a second. On the overlay canvas the world is in pixels: the arc runs from (120, 405) over a
/// control point at (270, 555) to (420, 405).
class MultiplyRewardArcTest : public testing::Test {
protected:
    void SetUp() override {
        arc = game.Show<MultiplyRewardArc>(R"(
            rect: {size: [600, 300]}
            components:
              - MultiplyRewardArc:
                  arcBound: .
                  segments: [{weight: 1, multiplier: 2}, {weight: 1, multiplier: 5}]
                  arrowImg: Arrow
                  runSpeed: 1
                  runCurve: linear
            children:
              - {name: Arrow, rect: {size: 20}, components: [Image]})");
        arrow = arc->GetObject()->Find("Arrow")->GetTransform();
    }

    /// The middle of the bound lies halfway between the ends, so the arc's parameter grows with x alone.
    float Along() const { return (arrow->Position().x - start.x) / (end.x - start.x); }

    CanvasGame game;
    Ref<MultiplyRewardArc> arc;
    Ref<Transform> arrow;
    const Vector3 start{120, 405, 0}, mid{270, 555, 0}, end{420, 405, 0};
};

}  // namespace

TEST_F(MultiplyRewardArcTest, SwingsThereAndBackAlongTheArcReportingTheSegmentUnderThePointer) {
    EXPECT_EQ(arc->MultiplierResult(), 1);
    arc->StartRun();
    float furthest = 0;
    bool cameBack = false;
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        const float along = Along();
        furthest = std::max(furthest, along);
        cameBack = cameBack || (furthest > 0.99f && along < 0.1f);

        const Vector3 expected = MultiplyRewardArc::GetBezierPos(start, mid, end, along);
        EXPECT_NEAR(arrow->Position().y, expected.y, 0.01f) << frame;
        if (std::abs(along - 0.5f) > 0.001f) {
            EXPECT_EQ(arc->MultiplierResult(), along < 0.5f ? 2 : 5) << frame << ": " << along;
        }
        // The pointer stands square to the arc, pointing away from its inside.
        const Vector3 up = arrow->Up();
        EXPECT_GT(up.y, 0) << frame;
        if (std::abs(along - 0.5f) > 0.05f) {
            EXPECT_EQ(up.x < 0, along < 0.5f) << frame;
        }
        EXPECT_NEAR(glm::distance(arrow->Forward(), Direction::forward), 0, 1e-5f) << frame;
    }
    EXPECT_TRUE(cameBack);
    EXPECT_TRUE(arc->IsRunning());
}

TEST_F(MultiplyRewardArcTest, StopLeavesThePointerAndTheResultAndAStartBeginsAtTheLeftEnd) {
    arc->StartRun();
    game.Wait(0.8f);
    arc->StopRun();
    game.Step();
    const Vector3 stoppedAt = arrow->Position();
    EXPECT_FALSE(arc->IsRunning());
    game.Wait(0.5f);
    EXPECT_EQ(arrow->Position(), stoppedAt);
    EXPECT_EQ(arc->MultiplierResult(), 5);

    arc->StartRun();
    game.Wait(0.2f);
    arc->StartRun();
    game.Wait(0.1f);
    EXPECT_NEAR(Along(), 0.1f, 0.02f) << "each start begins again, and only one swing runs";
    EXPECT_EQ(arc->MultiplierResult(), 2);
}

TEST(MultiplyRewardArcCurve, HoldsTheParameterToTheEnds) {
    const Vector3 start{0, 0, 0}, mid{2, 4, 0}, end{4, 0, 0};
    const std::pair<float, Vector3> cases[] = {
        {-1, start}, {0, start}, {0.5f, {2, 2, 0}}, {0.25f, {1, 1.5f, 0}}, {1, end}, {3, end},
    };
    for (const auto& [t, expected] : cases) {
        EXPECT_EQ(MultiplyRewardArc::GetBezierPos(start, mid, end, t), expected) << t;
    }
}
