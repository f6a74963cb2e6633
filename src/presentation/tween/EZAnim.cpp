/*
 * Turns elapsed time into a weight through a curve, and hands it to the writer that a derived kind
 * installs in AnimationCallBack. Play and InversePlay end the old run, then StartLerp renews the
 * writer and starts Lerp, which samples frame by frame. They share runCount: a run whose number is
 * no longer the current one ends without completing. The template bodies are here, so a new value
 * type needs an instantiation at the end.
 */
#include "presentation/tween/EZAnim.h"

#include "engine/content/Type.h"
#include "engine/routines/Time.h"

using namespace Engine;

namespace VantorGames {

template <class T>
void EZAnim<T>::Describe(Type<EZAnim>& type) {
    type.template Base<EZAnimBase>();
    type.Field("duration", &EZAnim::duration);
    type.Field("animationCurve", &EZAnim::animationCurve);
    type.Field("defaultIsStart", &EZAnim::defaultIsStart);
    type.Field("from", &EZAnim::from);
    type.Field("to", &EZAnim::to);
}

template <class T>
void EZAnim<T>::OnWake() {
    if (defaultIsStart) {
        SetToStart();
    } else {
        SetToEnd();
    }
}

template <class T>
void EZAnim<T>::SetToStart() {
    SetAnimationCallBack();
    Sample(0);
}

template <class T>
void EZAnim<T>::SetToEnd() {
    SetAnimationCallBack();
    Sample(1);
}

template <class T>
void EZAnim<T>::Play(CompleteCallback onComplete) {
    // Comes before the check for an inactive object, so the old run ends even when no new one can
    // start.
    EndRun();
    StartLerp(false, std::move(onComplete));
}

template <class T>
void EZAnim<T>::InversePlay(CompleteCallback onComplete) {
    EndRun();
    StartLerp(true, std::move(onComplete));
}

template <class T>
void EZAnim<T>::StartLerp(bool isInverse, CompleteCallback onComplete) {
    if (!GetObject()->IsActiveInHierarchy()) {
        return;
    }

    SetAnimationCallBack();
    // Noted before the start, because StartRoutine runs the first sample before it returns the
    // handle.
    const unsigned run = runCount;
    const RoutineHandle started = StartRoutine(Lerp(isInverse, std::move(onComplete)));
    // Its first sample may have started a newer run, whose handle is the one to keep.
    if (run == runCount) {
        lerpRoutine = started;
    }
}

template <class T>
Routine EZAnim<T>::Lerp(bool isInverse, CompleteCallback onComplete) {
    const auto weightAt = [this, isInverse](float time) {
        const float weight = animationCurve.Evaluate(time);
        // A curve weight of 0.25 becomes 0.75 when inverse, and an overshoot of 1.2 becomes -0.2.
        return isInverse ? 1 - weight : weight;
    };

    const unsigned run = runCount;
    const auto isReplaced = [this, run] { return runCount != run; };

    float elapsed = 0;
    Sample(weightAt(0));
    // A duration of 0 skips the loop, and with it the division, so both ends are sampled in the
    // same call. With a duration of 1 and frames of 0.4, the samples fall at 0, 0.4, 0.8 and 1.2,
    // and then at 1.
    while (!isReplaced() && elapsed < duration) {
        co_await NextFrame();
        elapsed += IsIgnoreTimeScale() ? Time::UnscaledDelta() : Time::Delta();
        Sample(weightAt(elapsed / duration));
    }
    if (isReplaced()) {
        co_return;
    }
    Sample(weightAt(1));

    // The last sample may have started a newer run too, and then this one must not report
    // completion.
    if (isReplaced()) {
        co_return;
    }
    if (onComplete) {
        onComplete();
    }
}

template <class T>
void EZAnim<T>::EndRun() {
    ++runCount;
    lerpRoutine.Stop();
}

template <class T>
void EZAnim<T>::Sample(float weight) const {
    // A copy, as what the writer calls may start a run, which makes the writer anew.
    if (const std::function<void(float)> writer = AnimationCallBack) {
        writer(weight);
    }
}

template class EZAnim<Color>;
template class EZAnim<float>;
template class EZAnim<Vector2>;
template class EZAnim<Vector3>;

}  // namespace VantorGames
