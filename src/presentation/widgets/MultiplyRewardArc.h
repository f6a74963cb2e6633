#pragma once

#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/ui/Image.h"

/// A pointer that swings to and fro along an arc over weighted multiplier segments, and tells the multiplier
/// of the segment under it. The arc runs from the bound's bottom left to its bottom right corner, and rises
/// towards the bound's top at the component's own x.
class MultiplyRewardArc : public Engine::Component {
public:
    /// A stretch of the arc: its share is its weight over all the weights.
    struct SegmentInfo {
        static void Describe(Engine::Type<SegmentInfo>& type);

        float weight = 0;
        float multiplier = 0;
    };

    static void Describe(Engine::Type<MultiplyRewardArc>& type);

    /// Starts the swing again from the left end.
    void StartRun();
    /// The pointer stops at its next step, and the multiplier stays as it was there.
    void StopRun();

    bool IsRunning() const { return isRunning; }
    float MultiplierResult() const { return multiplierResult; }

    /// The quadratic Bezier point with control point `mid`; `t` is held to [0, 1].
    static Engine::Vector3 GetBezierPos(Engine::Vector3 start, Engine::Vector3 mid, Engine::Vector3 end,
                                        float t);
    /// The pointer's up direction at `t`: square to the arc in the screen's plane, away from its inside.
    static Engine::Vector3 GetNormalAtBezierPoint(Engine::Vector3 start, Engine::Vector3 mid,
                                                  Engine::Vector3 end, float t);

private:
    Engine::Routine Run();
    void PickSegment(float arcParameter);

    Engine::Ref<Engine::RectTransform> arcBound;
    std::vector<SegmentInfo> segments;
    Engine::Ref<Engine::Image> arrowImg;
    float runSpeed = 0;  ///< Swing phase a second of game time; one phase crosses the arc once.
    Engine::AnimationCurve runCurve;

    Engine::RoutineHandle startRunCoroutine;
    bool isRunning = false;
    float multiplierResult = 1;
};
