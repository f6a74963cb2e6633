#pragma once

#include <vector>

#include "engine/base/Quaternion.h"
#include "engine/scene/Component.h"

namespace VantorGames {

/// A spline of cubic pieces between control points, in its object's space. Each point has a handle on
/// either side, and a twist handle over each that sets the roll, so the spline gives a whole frame, position
/// and rotation, anywhere along it. Segment i runs from point i to the next, and with `loop` the last point
/// runs back to the first.
class Bezier : public Engine::Component {
public:
    /// A control point with its handles, all in the spline's space.
    struct Point {
        static void Describe(Engine::Type<Point>& type);

        Point() : Point(Engine::Vector3(0)) {}
        /// Handles one unit behind and ahead of the point along z, their twists one unit above them. They
        /// stay where they are when the point is moved later.
        explicit Point(Engine::Vector3 at);

        Engine::Vector3 InTangentPosition() const { return inTangentHandle; }
        void SetInTangentPosition(Engine::Vector3 value) { inTangentHandle = value; }
        Engine::Vector3 OutTangentPosition() const { return outTangentHandle; }
        void SetOutTangentPosition(Engine::Vector3 value) { outTangentHandle = value; }

        /// Faces from the in handle to the point, its up towards the in twist handle.
        Engine::Quaternion InRotation() const;
        /// Faces from the point to the out handle, its up towards the out twist handle.
        Engine::Quaternion OutRotation() const;

        Engine::Vector3 position;
        Engine::Vector3 inTangentHandle;  ///< The control point before it.
        Engine::Vector3 inTangentTwistHandle;
        Engine::Vector3 outTangentHandle;  ///< The control point after it.
        Engine::Vector3 outTangentTwistHandle;
        bool broken = false;  ///< Kept with the point; the spline takes no notice of it.
    };

    static void Describe(Engine::Type<Bezier>& type);

    /// Two points, at the origin and one unit along z, both with their handles about the origin.
    Bezier();

    const std::vector<Point>& ControlPoints() const { return controlPoints; }
    void SetControlPoints(std::vector<Point> value) { controlPoints = std::move(value); }
    bool IsLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    /// One fewer than the points, or as many with `loop`.
    int SegmentCount() const;

    /// The cubic point of the four at t, which is not clamped.
    static Engine::Vector3 BezierPathCalculation(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                                 Engine::Vector3 p3, float t);
    /// The frame of the segment at t, in the spline's space: the curve's point, turned part of the way from
    /// the start point's out rotation to the end point's in rotation (not along the curve's own tangent).
    /// For an index that names no segment, false and the identity.
    bool LocalEvaluate(int index, float t, Engine::Matrix4& result) const;
    /// The same in the world.
    bool Evaluate(int index, float t, Engine::Matrix4& result) const;

    /// Of one segment, as `res` straight chords; none for `res` below 1.
    static float GetApproximateLength(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                      Engine::Vector3 p3, int res);
    /// Of the whole spline.
    float GetApproximateLength(int res) const;

    /// The local frame at the distance t * `length` along the spline, both ends included, measured with
    /// `res` chords to a segment. The identity when no segment reaches that far.
    Engine::Matrix4 GetPoint(float length, float t, int res) const;
    /// That many local frames, evenly spaced by distance from the start to the end.
    std::vector<Engine::Matrix4> GetPoints(int pointCount, int res) const;

private:
    struct Segment {
        const Point& start;
        const Point& end;

        Engine::Vector3 PointAt(float t) const;
        float Length(int res) const;
        /// Where along it, from 0 to 1, lies `distance` of its length as `res` chords.
        float ParameterAt(float distance, int res) const;
    };

    Segment SegmentAt(int index) const;

    std::vector<Point> controlPoints;
    bool loop = false;
};

}  // namespace VantorGames
