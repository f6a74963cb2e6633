/*
 * Evaluates the spline segment by segment, by parameter or by distance. LocalEvaluate builds a
 * frame from the cubic point and a blend of the two end rotations, and Evaluate carries it into
 * the world. The distance methods measure each segment as straight chords, find the segment that
 * holds the distance, and turn the remainder into a parameter for LocalEvaluate.
 */
#include "presentation/motion/Bezier.h"

#include <algorithm>

#include <glm/ext/matrix_transform.hpp>

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace VantorGames {
namespace {

/// Normalised linear interpolation, the shorter way round, for t from 0 to 1.
Quaternion Nlerp(Quaternion from, Quaternion to, float t) {
    // q and -q are the same rotation; blending towards the nearer keeps the turn under half a circle.
    if (glm::dot(from, to) < 0) {
        to = -to;
    }
    // A straight blend of unit quaternions comes out short: halfway between two rotations 90
    // degrees apart its length is about 0.92. Scaling it back to 1 keeps the matrix made from it a
    // pure rotation.
    return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void Bezier::Point::Describe(Type<Point>& type) {
    type.Field("position", &Point::position);
    type.Field("inTangentHandle", &Point::inTangentHandle);
    type.Field("inTangentTwistHandle", &Point::inTangentTwistHandle);
    type.Field("outTangentHandle", &Point::outTangentHandle);
    type.Field("outTangentTwistHandle", &Point::outTangentTwistHandle);
    type.Field("broken", &Point::broken);
}

Bezier::Point::Point(Vector3 at)
    : position(at),
      inTangentHandle(at - Direction::forward),
      inTangentTwistHandle(at - Direction::forward + Direction::up),
      outTangentHandle(at + Direction::forward),
      outTangentTwistHandle(at + Direction::forward + Direction::up) {}

Quaternion Bezier::Point::InRotation() const {
    return LookRotation(position - inTangentHandle, inTangentTwistHandle - inTangentHandle);
}

Quaternion Bezier::Point::OutRotation() const {
    return LookRotation(outTangentHandle - position, outTangentTwistHandle - outTangentHandle);
}

void Bezier::Describe(Type<Bezier>& type) {
    type.Field("controlPoints", &Bezier::controlPoints);
    type.Field("loop", &Bezier::loop);
}

Bezier::Bezier() : controlPoints(2) {
    // Moved after it was made, so its handles stay about the origin.
    controlPoints[1].position = Direction::forward;
}

int Bezier::SegmentCount() const {
    const int count = static_cast<int>(controlPoints.size());
    // Without a loop, no points would give -1, hence the floor of 0. With a loop, a single point
    // gives one segment that runs from the point back to itself.
    return loop ? count : std::max(count - 1, 0);
}

Vector3 Bezier::BezierPathCalculation(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1 - t;
    // The four weights add up to 1. At t = 0 only p0 counts and at t = 1 only p3; at t = 0.5 they
    // are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

bool Bezier::LocalEvaluate(int index, float t, Matrix4& result) const {
    // Set before the check, so that a failed call still leaves a usable matrix. Evaluate
    // multiplies it either way, and so gives the object's own world matrix for a bad index.
    result = Matrix4(1);
    if (index < 0 || index >= SegmentCount()) {
        return false;
    }

    const Segment segment = SegmentAt(index);
    const Quaternion rotation =
        Nlerp(segment.start.OutRotation(), segment.end.InRotation(), std::clamp(t, 0.0f, 1.0f));
    // Only the rotation uses the clamped t; the point follows the cubic beyond its ends. With the
    // translation on the left, the last column is the curve's point itself.
    result = glm::translate(Matrix4(1), segment.PointAt(t)) * glm::mat4_cast(rotation);
    return true;
}

bool Bezier::Evaluate(int index, float t, Matrix4& result) const {
    const bool isSegment = LocalEvaluate(index, t, result);
    result = GetTransform()->LocalToWorld() * result;
    return isSegment;
}

float Bezier::GetApproximateLength(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, int res) {
    float length = 0;
    for (int k = 0; k < res; ++k) {
        const float from = static_cast<float>(k) / static_cast<float>(res);
        const float to = static_cast<float>(k + 1) / static_cast<float>(res);
        // A chord is never longer than the curve it spans, so the sum approaches the true length
        // from below as `res` grows.
        length += glm::distance(BezierPathCalculation(p0, p1, p2, p3, from),
                                BezierPathCalculation(p0, p1, p2, p3, to));
    }
    return length;
}

float Bezier::GetApproximateLength(int res) const {
    float length = 0;
    for (int i = 0; i < SegmentCount(); ++i) {
        length += SegmentAt(i).Length(res);
    }
    return length;
}

// Pass the length that GetApproximateLength gives for the same `res`, or t = 1 will miss the end.
// With segments of length 2 and 3 and t = 0.8, the distance is 4, which lies 2 into the second
// segment.
Matrix4 Bezier::GetPoint(float length, float t, int res) const {
    const float distance = t * length;
    // The segments' ends add up in the same order as the whole length, so that the very end is found.
    float start = 0;
    for (int i = 0; i < SegmentCount(); ++i) {
        const Segment segment = SegmentAt(i);
        const float end = start + segment.Length(res);
        // Both bounds count, so a distance exactly on a joint belongs to the earlier segment, at
        // its end.
        if (start <= distance && distance <= end) {
            Matrix4 frame;
            LocalEvaluate(i, segment.ParameterAt(distance - start, res), frame);
            return frame;
        }
        start = end;
    }
    return Matrix4(1);
}

std::vector<Matrix4> Bezier::GetPoints(int pointCount, int res) const {
    const float length = GetApproximateLength(res);
    std::vector<Matrix4> frames;
    for (int k = 0; k < pointCount; ++k) {
        // Five points get t = 0, 0.25, 0.5, 0.75 and 1. A single point sits at the start, which
        // avoids 0/0.
        const float t = pointCount > 1 ? static_cast<float>(k) / static_cast<float>(pointCount - 1) : 0;
        frames.push_back(GetPoint(length, t, res));
    }
    return frames;
}

Bezier::Segment Bezier::SegmentAt(int index) const {
    const size_t first = static_cast<size_t>(index);
    // The remainder only matters for the closing segment: with four points, segment 3 runs from
    // point 3 to point 0. The result refers to the stored points, so it must not outlive a change
    // to them.
    return {controlPoints[first], controlPoints[(first + 1) % controlPoints.size()]};
}

Vector3 Bezier::Segment::PointAt(float t) const {
    return BezierPathCalculation(start.position, start.outTangentHandle, end.inTangentHandle, end.position,
                                 t);
}

float Bezier::Segment::Length(int res) const {
    return GetApproximateLength(start.position, start.outTangentHandle, end.inTangentHandle, end.position,
                                res);
}

float Bezier::Segment::ParameterAt(float distance, int res) const {
    float walked = 0;
    for (int k = 0; k < res; ++k) {
        const float from = static_cast<float>(k) / static_cast<float>(res);
        const float to = static_cast<float>(k + 1) / static_cast<float>(res);
        const float chord = glm::distance(PointAt(from), PointAt(to));
        if (distance <= walked + chord) {
            // With `res` 2, chords of 2 and 3 and a distance of 3, the second chord is a third
            // used, which gives 0.5 + 0.333 / 2, about 0.67. A chord of no length counts as unused
            // rather than dividing by zero.
            const float along = chord > 0 ? (distance - walked) / chord : 0;
            return from + std::clamp(along, 0.0f, 1.0f) / static_cast<float>(res);
        }
        walked += chord;
    }
    // Only rounding reaches here, at the very end.
    return res > 0 ? 1 : 0;
}

}  // namespace VantorGames
