/*
 * Checks the points that a line renderer receives from the spline beside it. Content supplies the
 * spline, the line and the component joining them; after one frame the tests read the positions
 * back. They cover how many points a segment gets, which space the points are in, and when a
 * changed spline reaches the line.
 */
#include "presentation/motion/BezierLineRenderer.h"

#include <gtest/gtest.h>

#include "presentation/PresentationGame.h"

using namespace Engine;
using namespace VantorGames;

namespace {

/// Points at x = 0, 3 and 6, with their handles a unit to either side along x.
constexpr std::string_view threePoints = R"(controlPoints: [
    {position: [0, 0, 0], inTangentHandle: [-1, 0, 0], outTangentHandle: [1, 0, 0]},
    {position: [3, 0, 0], inTangentHandle: [2, 0, 0], outTangentHandle: [4, 0, 0]},
    {position: [6, 0, 0], inTangentHandle: [5, 0, 0], outTangentHandle: [7, 0, 0]}])";

}  // namespace

TEST(BezierLineRenderer, GivesEachSegmentItsPiecesEndsIncludedInTheSplinesSpace) {
    // A segment of n pieces has n + 1 points, so 4 pieces over two segments give 10, and over the
    // three of a loop 15. Counts of 0 and -3 act like 1: two points for each of two segments, 4 in
    // all.
    const struct {
        bool loop;
        int segmentCount;
        size_t positions;
    } cases[] = {{false, 4, 10}, {true, 4, 15}, {false, 0, 4}, {false, -3, 4}};

    PresentationGame game;
    for (const auto& [loop, segmentCount, positions] : cases) {
        // The object stands at y = 5 so that the spaces differ: the points below keep y = 0, as
        // the line does not use world space.
        const auto line = game.Spawn<LineRenderer>(fmt::format(R"(
            position: [0, 5, 0]
            components:
              - Bezier: {{loop: {}, {}}}
              - LineRenderer
              - BezierLineRenderer: {{segmentCount: {}}})",
                                                               loop, threePoints, segmentCount));
        game.Step();
        ASSERT_EQ(line->Positions().size(), positions) << loop << ", " << segmentCount;
        EXPECT_EQ(line->IsLoop(), loop);
        EXPECT_FALSE(line->UsesWorldSpace());

        const size_t perSegment = positions / (loop ? 3 : 2);
        EXPECT_EQ(line->Positions()[0], Vector3(0, 0, 0));
        EXPECT_EQ(line->Positions()[perSegment - 1], Vector3(3, 0, 0)) << "a segment ends on its point";
        EXPECT_EQ(line->Positions()[perSegment], Vector3(3, 0, 0)) << "and the next starts there again";
        if (perSegment == 5) {
            // The third of five points lies at t = 0.5, where x = (0 + 3 * 1 + 3 * 2 + 3) / 8 =
            // 1.5.
            EXPECT_EQ(line->Positions()[2], Vector3(1.5f, 0, 0));
        }
        if (loop) {
            EXPECT_EQ(line->Positions().back(), Vector3(0, 0, 0));
        }
    }
}

TEST(BezierLineRenderer, DrawsOnceWhenItStartsAndFollowsTheSplineOnlyWithAutoUpdate) {
    PresentationGame game;
    for (const bool autoUpdate : {false, true}) {
        const auto line = game.Spawn<LineRenderer>(fmt::format(R"(
            components:
              - Bezier: {{{}}}
              - LineRenderer
              - BezierLineRenderer: {{segmentCount: 2, autoUpdate: {}}})",
                                                               threePoints, autoUpdate));
        game.Step();
        ASSERT_EQ(line->Positions().size(), 6);

        const auto spline = line->GetComponent<Bezier>();
        std::vector<Bezier::Point> points = spline->ControlPoints();
        // Without the third point one segment is left, and its two pieces need 3 positions instead
        // of 6.
        points.pop_back();
        spline->SetControlPoints(points);
        game.Step();
        EXPECT_EQ(line->Positions().size(), autoUpdate ? 3 : 6) << autoUpdate;

        // An explicit rebuild takes effect within the call, with no frame in between, whatever
        // autoUpdate says.
        line->GetComponent<BezierLineRenderer>()->Rebuild();
        EXPECT_EQ(line->Positions().size(), 3);
    }
}
