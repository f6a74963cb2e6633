/*
 * Carries a tween through its delay, its passes and its callbacks. PlayTo moves the phase on for a
 * given time, and PlayLoops has PassAt and PositionAt locate that time and gives the position to
 * PlayPass or RewindPass, which the subclass supplies. RunningValueTween turns the position into
 * eased progress for its setter. The phase is what they share: a callback may change it, so PlayTo
 * looks at it again before each further stage.
 */
#include "engine/tween/RunningTween.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace Engine {

RunningTween::RunningTween(Ref<Object> target, float duration)
    : duration(std::max(0.0f, duration)), target(target) {
    if (!target) {
        throw EmptyReference(typeid(Object));
    }
}

bool RunningTween::IsLive() const {
    if (phase == Phase::Ended || !target) {
        return false;
    }
    const auto parent = sequence.lock();
    // A step is over as soon as its sequence is over or gone, even if its own phase says
    // otherwise.
    return !isStep || (parent && parent->IsLive());
}

void RunningTween::Kill(Completion completion) {
    if (completion == Completion::Complete && settings.loops != Tween::endless) {
        // Asked by one of its own last callbacks: it is about to complete anyway.
        if (phase == Phase::Completing) {
            return;
        }
        PlayTo(TotalDuration());
    }
    // Needed even after PlayTo, which leaves a step merely Completed, so that a looping sequence
    // could still replay it.
    End();
}

void RunningTween::End() {
    phase = Phase::Ended;
}

double RunningTween::TotalDuration() const {
    return settings.loops == Tween::endless ? std::numeric_limits<double>::infinity()
                                            : settings.delay + double{duration} * settings.loops;
}

void RunningTween::PlayTo(double time) {
    if (!IsPlaying() || phase == Phase::Completing || time < settings.delay) {
        return;
    }

    const bool completes = time >= TotalDuration();
    const bool starts = phase == Phase::Waiting;
    // Set before any callback runs, so that a Kill from inside one finds Completing and does not
    // play to the end a second time.
    phase = completes ? Phase::Completing : Phase::Playing;
    if (starts) {
        Guarded(settings.onStart);
    }
    if (IsPlaying()) {
        PlayLoops(time);
    }
    if (IsPlaying()) {
        Guarded(settings.onUpdate);
    }
    if (completes && IsPlaying()) {
        Complete();
    }
}

void RunningTween::PlayLoops(double time) {
    // Passes that a long frame has jumped over are still finished one by one, so the steps of a
    // sequence get their callbacks in each. Restart goes back to 0 after every pass but the last,
    // Yoyo only at the end of a backward one.
    for (const int due = PassAt(time); pass < due && IsPlaying(); ++pass) {
        if (!RunsBackwards(pass)) {
            PlayPass(duration);
        }
        if (!RunsBackwards(pass + 1) && IsPlaying()) {
            RewindPass(0);
        }
    }

    if (IsPlaying()) {
        RunsBackwards(pass) ? RewindPass(PositionAt(time)) : PlayPass(PositionAt(time));
    }
}

void RunningTween::Complete() {
    // A step stays in this phase, from which RewindTo can bring it back; a tween of its own ends
    // for good.
    phase = Phase::Completed;
    Guarded(settings.onComplete);
    if (!isStep) {
        End();
    }
}

void RunningTween::RewindTo(double time) {
    if (!IsLive() || phase == Phase::Waiting) {
        return;
    }

    pass = PassAt(time);
    // Back in Waiting, the tween runs onStart again when it is next played.
    phase = time > settings.delay ? Phase::Playing : Phase::Waiting;
    RewindPass(PositionAt(time));
}

int RunningTween::PassAt(double time) const {
    // With a delay of 1, a duration of 2 and 3 loops, time 6 lies in pass 2. Time 7 would give 3,
    // which the next line holds at 2. Without a length there is no division, and the pass is 0.
    const int index = duration > 0 ? std::max(0, FloorToInt((time - settings.delay) / duration)) : 0;
    return settings.loops == Tween::endless ? index : std::min(index, settings.loops - 1);
}

float RunningTween::PositionAt(double time) const {
    const int index = PassAt(time);
    const double intoPass = time - settings.delay - double{duration} * index;
    const float position = time >= TotalDuration() ? duration : Clamp<float>(intoPass, 0, duration);
    // A Yoyo of 2 s without delay is 1.5 s into pass 1 at time 3.5, which puts it at position 0.5.
    return RunsBackwards(index) ? duration - position : position;
}

bool RunningTween::RunsBackwards(int passIndex) const {
    return settings.loopType == LoopType::Yoyo && passIndex % 2 == 1;
}

RunningValueTween::RunningValueTween(Ref<Object> target, float duration, std::function<TweenSetter()> begin)
    : RunningTween(target, duration), begin(std::move(begin)) {}

void RunningValueTween::PlayPass(float position) {
    // The function is emptied as it is called, so the start value is taken once and kept for later
    // loops and replays. A timer has none, and so never gets a setter.
    if (begin && !Guarded([this] { set = std::exchange(begin, nullptr)(); })) {
        End();
    }
    // A tween of no length gives 1 here instead of dividing by zero.
    Show(position < duration ? position / duration : 1);
}

void RunningValueTween::RewindPass(float position) {
    Show(position > 0 ? position / duration : 0);
}

float RunningValueTween::Progress(float fraction) const {
    // With an empty curve, Custom goes to Evaluate, which treats it as OutQuad. A curve that ends
    // at time 2 is read at 0.5 for a fraction of 0.25.
    const bool followsCurve = settings.ease == Ease::Custom && !settings.curve.IsEmpty() && fraction < 1;
    return followsCurve ? settings.curve.Evaluate(fraction * settings.curve.EndTime())
                        : Evaluate(settings.ease, fraction);
}

void RunningValueTween::Show(float fraction) {
    // A setter that has thrown would do so again in every frame.
    if (set && IsLive() && !Guarded([&] { set(Progress(fraction)); })) {
        End();
    }
}

}  // namespace Engine
