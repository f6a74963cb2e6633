/*
 * Moves a panel by a single number, the normalised time, which PlaceAt turns into a position.
 * SlideTo sets a target and starts a routine that steps towards it each frame; JumpTo stops that
 * routine and places the panel directly. The number survives a stop, so a slide that is turned
 * round midway goes on from where the panel stands.
 */
#include "core/gui/RectTransformTween.h"

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"

using namespace Engine;

void RectTransformTween::Describe(Type<RectTransformTween>& type) {
    type.Field("container", &RectTransformTween::container);
    type.Field("hidePosition", &RectTransformTween::hidePosition);
    type.Field("transitionDuration", &RectTransformTween::transitionDuration);
    type.Field("showByDefault", &RectTransformTween::showByDefault);
    DescribeVisibility(type);
}

void RectTransformTween::JumpTo(float end) {
    animationCr.Stop();
    PlaceAt(end);
}

void RectTransformTween::SlideTo(float end) {
    animationCr.Stop();
    targetNormalizedTime = end;
    animationCr = StartRoutine(Slide());

    // Raised last, so that a listener which turns the panel round finds this slide there to stop.
    const float otherEnd = end == shown ? hidden : shown;
    if (animationCr.IsRunning() && normalizedTime == otherEnd) {
        (end == shown ? onStartShow : onStartHide).Invoke();
    }
}

Routine RectTransformTween::Slide() {
    // One pass runs even if the panel is already at its target, so the end event is still raised.
    do {
        co_await NextFrame();
        // With a duration of 0.3, a frame of 0.03 seconds covers a tenth of the way. A duration of
        // 0 covers all of it in one frame.
        const float step = transitionDuration > 0 ? Time::Delta() / transitionDuration : 1;
        PlaceAt(MoveTowards(normalizedTime, targetNormalizedTime, step));
    } while (normalizedTime != targetNormalizedTime);

    (normalizedTime == shown ? onEndShow : onEndHide).Invoke();
}

void RectTransformTween::PlaceAt(float time) {
    normalizedTime = time;
    container->SetAnchoredPosition(hidePosition * time);
}
