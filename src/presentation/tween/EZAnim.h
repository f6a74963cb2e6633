#pragma once

#include <functional>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "presentation/tween/EZAnimBase.h"

namespace VantorGames {

/// Takes one value of its object from `from` to `to` over `duration`, shaped by a curve, in a routine of its
/// own. What the value is and where it goes is the business of the kind that derives from it; a plain one
/// only keeps time. When it wakes it applies its start, or its end.
template <class T>
class EZAnim : public EZAnimBase {
public:
    static void Describe(Engine::Type<EZAnim>& type);

    using EZAnimBase::InversePlay;
    using EZAnimBase::Play;

    /// Weight 0 at once, past the curve.
    void SetToStart() override;
    /// Weight 1 at once, past the curve.
    void SetToEnd() override;
    /// Starts again from the beginning of the curve. A run still under way stops, and is never completed.
    void Play(CompleteCallback onComplete) override;
    /// The same curve with the weight mirrored, 1 - w: it does not run the curve backwards.
    void InversePlay(CompleteCallback onComplete) override;

    const T& From() const { return from; }
    void SetFrom(T value) { from = value; }
    const T& To() const { return to; }
    void SetTo(T value) { to = value; }

protected:
    void OnWake() override;

    /// On an inactive object nothing happens, not even the completion.
    virtual void StartLerp(bool isInverse, CompleteCallback onComplete);
    /// Samples at once, then once a frame, and last at the very end of the curve, in the frame that reaches
    /// the duration.
    virtual Engine::Routine Lerp(bool isInverse, CompleteCallback onComplete);
    /// Makes the kind's writer anew, so that it sees the kind's present target.
    virtual void SetAnimationCallBack() {}

    /// Takes the weight of each sample: 0 stands for `from`, 1 for `to`. Without one, samples do nothing and
    /// the timing runs all the same.
    std::function<void(float)> AnimationCallBack;

private:
    void Sample(float weight) const;
    /// Stops the run under way, which then never completes.
    void EndRun();

    float duration = 0;  ///< Seconds.
    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::Linear();
    bool defaultIsStart = true;
    T from{};
    T to{};

    Engine::RoutineHandle lerpRoutine;
    /// Goes up with each play. What a sample calls may start a new run while the sampling run is still
    /// executing, and a routine stopped then would run on to its next wait: this tells it to end there.
    unsigned runCount = 0;
};

extern template class EZAnim<Engine::Color>;
extern template class EZAnim<float>;
extern template class EZAnim<Engine::Vector2>;
extern template class EZAnim<Engine::Vector3>;

}  // namespace VantorGames
