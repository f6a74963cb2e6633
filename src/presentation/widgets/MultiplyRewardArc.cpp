/*
 * Swings an arrow along a Bezier arc in a routine that runs while isRunning is set. Each frame
 * turns a growing phase into a place on the arc, sets the arrow there, and picks the segment under
 * the same place, so arrow and multiplierResult agree. StartRun replaces a run under way; StopRun
 * lowers the flag and leaves the routine to end by itself.
 */
#include "presentation/widgets/MultiplyRewardArc.h"

#include <array>

#include "engine/base/Numbers.h"
#include "engine/base/Quaternion.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"

using namespace Engine;

namespace {

/// How far along the arc the neighbour lies that gives the pointer its direction.
constexpr float neighbourStep = 0.01f;

}  // namespace

void MultiplyRewardArc::SegmentInfo::Describe(Type<SegmentInfo>& type) {
    type.Field("weight", &SegmentInfo::weight);
    type.Field("multiplier", &SegmentInfo::multiplier);
}

void MultiplyRewardArc::Describe(Type<MultiplyRewardArc>& type) {
    type.Field("arcBound", &MultiplyRewardArc::arcBound);
    type.Field("segments", &MultiplyRewardArc::segments);
    type.Field("arrowImg", &MultiplyRewardArc::arrowImg);
    type.Field("runSpeed", &MultiplyRewardArc::runSpeed);
    type.Field("runCurve", &MultiplyRewardArc::runCurve);
    type.Field("multiplierResult", &MultiplyRewardArc::multiplierResult);
    type.Operation("StartRun", &MultiplyRewardArc::StartRun);
    type.Operation("StopRun", &MultiplyRewardArc::StopRun);
}

void MultiplyRewardArc::StartRun() {
    // Without this, an earlier run would go on moving the same arrow, as the new one sets
    // isRunning again.
    startRunCoroutine.Stop();
    startRunCoroutine = StartRoutine(Run());
}

void MultiplyRewardArc::StopRun() {
    isRunning = false;
}

Vector3 MultiplyRewardArc::GetBezierPos(Vector3 start, Vector3 mid, Vector3 end, float t) {
    // For start (0, 0), mid (5, 4), end (10, 0) and t = 0.5, the inner points are (2.5, 2) and
    // (7.5, 2), and the result is (5, 2). The arc thus rises to half the height of mid.
    return Lerp(Lerp(start, mid, t), Lerp(mid, end, t), t);
}

Vector3 MultiplyRewardArc::GetNormalAtBezierPoint(Vector3 start, Vector3 mid, Vector3 end, float t) {
    // The neighbour is taken on the side of the arc that is longer, and the direction points back along it.
    const Vector3 point = GetBezierPos(start, mid, end, t);
    const bool isFirstHalf = t <= 0.5f;
    // Stepping forward from t = 1 would be held to the same point and give no direction; stepping
    // back there avoids that.
    const Vector3 neighbour =
        GetBezierPos(start, mid, end, isFirstHalf ? t + neighbourStep : t - neighbourStep);
    const Vector3 back = isFirstHalf ? point - neighbour : neighbour - point;
    // On an arc that runs to the right, back points left, and its cross product with forward
    // points up.
    return glm::cross(back, Direction::forward);
}

Routine MultiplyRewardArc::Run() {
    isRunning = true;
    // The corners are read once, so a bound that moves during a run takes effect at the next
    // StartRun.
    const std::array<Vector3, 4> corners = arcBound->WorldCorners();
    const Vector3 own = GetTransform()->Position();
    const Vector3 start{corners[0].x, corners[0].y, own.z};
    const Vector3 end{corners[3].x, corners[0].y, own.z};
    const Vector3 mid{own.x, corners[1].y, own.z};

    float phase = 0;
    while (isRunning) {
        phase += Time::Delta() * runSpeed;
        // The phase keeps growing and PingPong folds it: 0.3 stays 0.3 on the way out, and 1.7
        // becomes 0.3 on the way back.
        const float along = runCurve.Evaluate(PingPong(phase, 1));

        const Ref<Transform> arrow = arrowImg->GetTransform();
        arrow->SetPosition(GetBezierPos(start, mid, end, along));
        arrow->SetRotation(LookRotation(Direction::forward, GetNormalAtBezierPoint(start, mid, end, along)));
        PickSegment(along);
        co_await NextFrame();
    }
}

void MultiplyRewardArc::PickSegment(float arcParameter) {
    float totalWeight = 0;
    for (const SegmentInfo& segment : segments) {
        totalWeight += segment.weight;
    }

    // Rounding can leave the running share just short of the right end: the result then stays as it was.
    float share = 0;
    for (const SegmentInfo& segment : segments) {
        // Weights 1, 2 and 1 end at the shares 0.25, 0.75 and 1, so a place of 0.5 picks the
        // second segment. A place exactly on a border belongs to the segment before it.
        share += segment.weight / totalWeight;
        if (arcParameter <= share) {
            multiplierResult = segment.multiplier;
            return;
        }
    }
}
