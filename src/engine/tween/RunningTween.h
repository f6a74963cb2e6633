#pragma once

#include <functional>
#include <memory>

#include "engine/base/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// What a Tween's setters set.
struct TweenSettings {
    Ease ease = Ease::Unset;
    AnimationCurve curve;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isUnscaled = false;
    TweenId id = TweenId::None;
    Listener<> onStart;
    Listener<> onUpdate;
    Listener<> onComplete;
};

/// The engine's side of a tween: its delay, its loops and its callbacks. A subclass says what one pass does.
/// Any callback may end it, so whoever calls one asks IsPlaying before going on.
class RunningTween : public std::enable_shared_from_this<RunningTween> {
public:
    virtual ~RunningTween() = default;

    Ref<Object> Target() const { return target; }
    /// Whether it can still play. A step that has completed can, should its sequence loop.
    bool IsLive() const;
    bool IsPlaying() const { return phase != Phase::Completed && IsLive(); }
    bool IsStep() const { return isStep; }

    void Advance(float seconds) { PlayTo(elapsed += seconds); }
    void Kill(Completion completion);

    TweenSettings settings;

protected:
    RunningTween(Ref<Object> target, float duration);

    /// Moves forward to that many seconds into the pass, running whatever is due.
    virtual void PlayPass(float position) = 0;
    /// Moves back to that position, without any callback.
    virtual void RewindPass(float position) = 0;
    virtual void End();

    float duration;  ///< Of one pass.

private:
    friend class RunningSequence;

    enum class Phase { Waiting, Playing, Completing, Completed, Ended };

    /// With the delay and every loop; infinite for an endless one.
    double TotalDuration() const;
    /// `time` counts from the start of the delay.
    void PlayTo(double time);
    void RewindTo(double time);
    void PlayLoops(double time);
    void Complete();

    int PassAt(double time) const;
    float PositionAt(double time) const;
    bool RunsBackwards(int passIndex) const;

    Ref<Object> target;
    Phase phase = Phase::Waiting;
    double elapsed = 0;
    int pass = 0;

    bool isStep = false;
    std::weak_ptr<const RunningTween> sequence;
};

/// Sets a property for a progress that runs from 0 to 1, and may overshoot.
using TweenSetter = std::function<void(float progress)>;

/// A tween of one property.
class RunningValueTween final : public RunningTween {
public:
    RunningValueTween(Ref<Object> target, float duration, std::function<TweenSetter()> begin);

private:
    void PlayPass(float position) override;
    void RewindPass(float position) override;
    float Progress(float fraction) const;
    void Show(float fraction);

    std::function<TweenSetter()> begin;
    TweenSetter set;
};

}  // namespace Engine
