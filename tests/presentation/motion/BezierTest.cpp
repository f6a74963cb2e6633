/*
 * Checks the evaluation of a cubic spline whose points carry handles for direction and for roll. A
 * frame is a matrix holding position and axes, and an identity frame stands for no result, which
 * is why the helpers take frames apart and compare against identity. The tests go from a single
 * segment to loops, then to the turning of the frame, and end with points spaced by measured
 * distance.
 */
#include "presentation/motion/Bezier.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"

using namespace Engine;
using namespace VantorGames;

namespace {

// The matrix is stored by columns, with the position in the last one; converting to Vector3 drops
// the fourth component.
Vector3 PositionOf(const Matrix4& frame) {
    return frame[3];
}

Vector3 UpOf(const Matrix4& frame) {
    return frame[1];
}

bool IsIdentity(const Matrix4& frame) {
    return frame == Matrix4(1);
}

class BezierTest : public testing::Test {
protected:
    // The placement goes in as lines ahead of the components, so it sets the object's transform
    // and leaves the spline's fields alone.
    Ref<Bezier> Spline(std::string_view fields, std::string_view placement = "") {
        return game.Spawn<Bezier>(fmt::format("{}\ncomponents: [Bezier: {{{}}}]", placement, fields));
    }

    PresentationGame game;
};

/// Three points on the x axis at 0, 3 and 6; the last has its handles on the z axis, so that the closing
/// segment of a loop bends through them.
constexpr std::string_view threePoints = R"(controlPoints: [
    {position: [0, 0, 0], inTangentHandle: [0, 0, 2], outTangentHandle: [1, 0, 0]},
    {position: [3, 0, 0], inTangentHandle: [2, 0, 0], outTangentHandle: [4, 0, 0]},
    {position: [6, 0, 0], inTangentHandle: [5, 0, 0], outTangentHandle: [6, 0, 2]}])";

}  // namespace

TEST_F(BezierTest, AStraightSplineRunsEvenlyAndMeasuresItsLength) {
    // Handles at the thirds make the cubic linear in t, so t = 0.5 falls at exactly 1.5.
    const auto spline = Spline(R"(controlPoints: [
        {position: [0, 0, 0], outTangentHandle: [0, 0, 1]},
        {position: [0, 0, 3], inTangentHandle: [0, 0, 2]}])",
                               "position: [5, 0, 0]\nrotation: [0, 90, 0]");
    Matrix4 frame;
    EXPECT_TRUE(spline->LocalEvaluate(0, 0.5f, frame));
    EXPECT_EQ(PositionOf(frame), Vector3(0, 0, 1.5f));
    EXPECT_TRUE(spline->Evaluate(0, 0.5f, frame));
    // The quarter turn about y takes (0, 0, 1.5) to (1.5, 0, 0), and the object's own x = 5 is
    // added.
    EXPECT_LT(glm::distance(PositionOf(frame), Vector3(6.5f, 0, 0)), 1e-5f) << "turned to face x";
    EXPECT_FLOAT_EQ(spline->GetApproximateLength(4), 3);
    // With no pieces to measure the length is 0, the same as for a spline without points.
    EXPECT_EQ(spline->GetApproximateLength(0), 0);

    // The default spline keeps its second point's handles about the origin, and so has a little loop.
    EXPECT_GT(Spline("")->GetApproximateLength(20), 1);
    EXPECT_EQ(Spline("controlPoints: []")->GetApproximateLength(20), 0);
}

TEST_F(BezierTest, OnlyALoopHasTheClosingSegmentWhichEndsOnTheFirstPoint) {
    const struct {
        bool loop;
        int index;
        bool isSegment;
    } cases[] = {{false, -1, false}, {false, 1, true}, {false, 2, false}, {true, 2, true}, {true, 3, false}};
    for (const auto& [loop, index, isSegment] : cases) {
        const auto spline = Spline(fmt::format("loop: {}, {}", loop, threePoints));
        EXPECT_EQ(spline->SegmentCount(), loop ? 3 : 2);
        // Starts out as something other than identity, so finding identity afterwards proves that
        // a failed call writes to the frame too.
        Matrix4 frame(2);
        EXPECT_EQ(spline->LocalEvaluate(index, 1, frame), isSegment) << loop << ", " << index;
        EXPECT_EQ(IsIdentity(frame), !isSegment) << loop << ", " << index;
    }

    const auto loop = Spline(fmt::format("loop: true, {}", threePoints));
    Matrix4 frame;
    loop->LocalEvaluate(2, 1, frame);
    EXPECT_EQ(PositionOf(frame), Vector3(0, 0, 0));
    loop->LocalEvaluate(2, 0.5f, frame);
    // From (6, 0, 0) by its out handle (6, 0, 2) and the first point's in handle (0, 0, 2).
    EXPECT_EQ(PositionOf(frame), Vector3(3, 0, 1.5f));
}

TEST_F(BezierTest, TheFrameTurnsFromTheStartsOutRotationToTheEndsInRotation) {
    // The roll goes from upright to lying on its right side.
    const auto spline = Spline(R"(controlPoints: [
        {position: [0, 0, 0], outTangentHandle: [0, 0, 1], outTangentTwistHandle: [0, 1, 1]},
        {position: [0, 0, 4], inTangentHandle: [0, 0, 3], inTangentTwistHandle: [1, 0, 3]}])");
    // Up points from a handle to its twist handle: (0, 1, 1) lies above (0, 0, 1), and (1, 0, 3)
    // lies beside (0, 0, 3) along x. Values of t outside 0 to 1 keep the up of the nearer end.
    const struct {
        float t;
        Vector3 up;
    } cases[] = {
        {0, {0, 1, 0}}, {0.5f, Normalized(Vector3(1, 1, 0))}, {1, {1, 0, 0}}, {2, {1, 0, 0}}, {-1, {0, 1, 0}},
    };
    for (const auto& [t, up] : cases) {
        Matrix4 frame;
        spline->LocalEvaluate(0, t, frame);
        EXPECT_LT(glm::distance(UpOf(frame), up), 1e-4f) << t;
        EXPECT_LT(glm::distance(Vector3(frame[2]), Direction::forward), 1e-4f) << t;
    }
    Matrix4 frame;
    spline->LocalEvaluate(0, 2, frame);
    // With z at 0, 1, 3 and 4, the cubic at t = 2 gives 0 + 6 - 36 + 32 = 2.
    EXPECT_EQ(PositionOf(frame).z, 2) << "the cubic goes on past its end, where the rotation stops";
}

TEST_F(BezierTest, PointsAreEvenlySpacedByDistanceFromTheStartToTheEnd) {
    // A unit along z, then two more whose curve runs fast at the end: by parameter, most of the way comes
    // at its end.
    const auto spline = Spline(R"(controlPoints: [
        {position: [0, 0, 0], outTangentHandle: [0, 0, 0.333333]},
        {position: [0, 0, 1], inTangentHandle: [0, 0, 0.666667], outTangentHandle: [0, 0, 1]},
        {position: [0, 0, 3], inTangentHandle: [0, 0, 1]}])");
    const std::vector<Matrix4> frames = spline->GetPoints(5, 200);
    ASSERT_EQ(frames.size(), 5);
    // The whole length is 3, and five points leave four gaps of 0.75. By parameter the second
    // segment runs as 1 + 2t³, which at its middle has come only to 1.25.
    const float along[] = {0, 0.75f, 1.5f, 2.25f, 3};
    for (size_t i = 0; i < frames.size(); ++i) {
        // Distances are measured along a finite number of pieces, so inner points are close but
        // not exact.
        EXPECT_NEAR(PositionOf(frames[i]).z, along[i], 0.01f) << i;
    }
    EXPECT_EQ(PositionOf(frames.front()), Vector3(0));
    EXPECT_LT(glm::distance(PositionOf(frames.back()), Vector3(0, 0, 3)), 1e-5f);

    const float length = spline->GetApproximateLength(200);
    EXPECT_TRUE(IsIdentity(spline->GetPoint(length, 1.5f, 200))) << "beyond the end";
    EXPECT_TRUE(IsIdentity(spline->GetPoint(length, -0.5f, 200))) << "before the start";
    // A lone point has no gap to space and falls on the start.
    EXPECT_EQ(spline->GetPoints(1, 200), std::vector<Matrix4>{frames.front()});
    EXPECT_TRUE(spline->GetPoints(0, 200).empty());
    EXPECT_TRUE(IsIdentity(Spline("controlPoints: []")->GetPoint(0, 0, 20)));
}
