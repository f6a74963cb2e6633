/*
 * Plays a sequence by handing its own position on to its steps, each shifted by the time at which
 * it starts. Insert fills the sorted list before the sequence starts; afterwards the passes
 * inherited from RunningTween walk it forwards to play and backwards to rewind.
 */
#include "engine/tween/RunningSequence.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

void RunningSequence::Insert(float time, const std::shared_ptr<RunningTween>& tween) {
    if (phase != Phase::Waiting || isStep) {
        throw std::logic_error("A sequence takes no more steps once it has started or is a step itself");
    }
    if (tween->phase != Phase::Waiting || tween->isStep || tween.get() == this) {
        throw std::logic_error("A tween that already plays cannot become a step of a sequence");
    }
    if (tween->settings.loops == Tween::endless) {
        throw std::logic_error("An endless tween cannot be a step of a sequence");
    }

    tween->isStep = true;
    tween->sequence = weak_from_this();

    // The end is fixed here, so a later change of delay or loops does not move it. A step of 1 s
    // with a delay of 0.5 and 2 loops, inserted at 3, ends at 5.5.
    const Step step{tween, time, static_cast<float>(time + tween->TotalDuration())};
    steps.insert(std::ranges::upper_bound(steps, time, {}, &Step::start), step);
    duration = std::max(duration, step.end);
}

void RunningSequence::PlayPass(float position) {
    for (const auto& [tween, start, end] : steps) {
        if (position >= start) {
            // Rounding must not leave a step unfinished when the one after it starts.
            tween->PlayTo(position >= end ? tween->TotalDuration() : position - start);
        }
    }
}

void RunningSequence::RewindPass(float position) {
    // Last first, so that of two steps on one property the earlier has the last word.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        // Steps that ended before this position keep their state. A negative time sends a step
        // back to waiting.
        if (position <= step->end) {
            step->tween->RewindTo(position - step->start);
        }
    }
}

void RunningSequence::End() {
    // Asked before the base class marks the end, so that a second call does not go through the
    // steps again.
    const bool wasLive = IsLive();
    RunningTween::End();
    if (wasLive) {
        for (const Step& step : steps) {
            step.tween->End();
        }
    }
}

}  // namespace Engine
