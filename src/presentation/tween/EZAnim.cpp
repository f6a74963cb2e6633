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
    lerpRoutine.Stop();
    StartLerp(false, std::move(onComplete));
}

template <class T>
void EZAnim<T>::InversePlay(CompleteCallback onComplete) {
    lerpRoutine.Stop();
    StartLerp(true, std::move(onComplete));
}

template <class T>
void EZAnim<T>::StartLerp(bool isInverse, CompleteCallback onComplete) {
    if (!GetObject()->IsActiveInHierarchy()) {
        return;
    }

    SetAnimationCallBack();
    lerpRoutine = StartRoutine(Lerp(isInverse, std::move(onComplete)));
}

template <class T>
Routine EZAnim<T>::Lerp(bool isInverse, CompleteCallback onComplete) {
    const auto weightAt = [this, isInverse](float time) {
        const float weight = animationCurve.Evaluate(time);
        return isInverse ? 1 - weight : weight;
    };

    float elapsed = 0;
    Sample(weightAt(0));
    while (elapsed < duration) {
        co_await NextFrame();
        elapsed += IsIgnoreTimeScale() ? Time::UnscaledDelta() : Time::Delta();
        Sample(weightAt(elapsed / duration));
    }
    Sample(weightAt(1));

    if (onComplete) {
        onComplete();
    }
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
