/*
 * Holds what the tweening visibility animations have in common: choosing a configuration, shaping
 * a tween and cutting one short. A subclass's Show or Hide records the new state, calls
 * CompleteRunning, sets the first value, makes its own tween with DurationOf and passes it through
 * Shape. From then on the tween itself raises the start and end notifications.
 */
#include "presentation/animations/AbstractTweeningVisibilityAnimation.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

void AbstractTweeningVisibilityAnimation::Describe(Type<AbstractTweeningVisibilityAnimation>& type) {
    type.Field("defaultVisibilityState", &AbstractTweeningVisibilityAnimation::m_DefaultVisibilityState);
    type.Field("configPair", &AbstractTweeningVisibilityAnimation::m_ConfigPair);
    type.Field("showAnimationConfig", &AbstractTweeningVisibilityAnimation::m_ShowAnimationConfig);
    type.Field("hideAnimationConfig", &AbstractTweeningVisibilityAnimation::m_HideAnimationConfig);
    type.Field("generalAnimationConfig", &AbstractTweeningVisibilityAnimation::m_GeneralAnimationConfig);
    type.Operation("Show", &AbstractTweeningVisibilityAnimation::Show);
    type.Operation("Hide", &AbstractTweeningVisibilityAnimation::Hide);
    type.Operation("ShowImmediately", &AbstractTweeningVisibilityAnimation::ShowImmediately);
    type.Operation("HideImmediately", &AbstractTweeningVisibilityAnimation::HideImmediately);
}

// With GeneralConfig both getters return the one shared configuration and the separate two are
// ignored. The result may be empty, so callers test it before use.
Ref<AnimationConfig> AbstractTweeningVisibilityAnimation::ShowAnimationConfig() const {
    return m_ConfigPair == AnimationConfigPair::GeneralConfig ? m_GeneralAnimationConfig
                                                              : m_ShowAnimationConfig;
}

Ref<AnimationConfig> AbstractTweeningVisibilityAnimation::HideAnimationConfig() const {
    return m_ConfigPair == AnimationConfigPair::GeneralConfig ? m_GeneralAnimationConfig
                                                              : m_HideAnimationConfig;
}

float AbstractTweeningVisibilityAnimation::DurationOf(bool isShowing) const {
    const Ref<AnimationConfig> config = isShowing ? ShowAnimationConfig() : HideAnimationConfig();
    return config ? config->Duration() : 0;
}

// Easing is set only when a configuration exists. The callbacks are attached either way, so a
// tween without one, of zero duration, is still given both notifications.
Tween AbstractTweeningVisibilityAnimation::Shape(Tween tween, bool isShowing) {
    if (const Ref<AnimationConfig> config = isShowing ? ShowAnimationConfig() : HideAnimationConfig()) {
        tween.SetEase(config->GetEase(), config->Curve());
    }
    // Through the virtual slots, so that a subclass may add to what is told.
    if (isShowing) {
        return tween.OnStart({this, &AbstractTweeningVisibilityAnimation::RaiseStartShowAnimationEvent})
            .OnComplete({this, &AbstractTweeningVisibilityAnimation::RaiseEndShowAnimationEvent});
    }
    return tween.OnStart({this, &AbstractTweeningVisibilityAnimation::RaiseStartHideAnimationEvent})
        .OnComplete({this, &AbstractTweeningVisibilityAnimation::RaiseEndHideAnimationEvent});
}

// The kill goes by transform, not by tween, so a scale and a move animation on one object end each
// other's tweens too. Call it before writing a new first value, because completing writes the old
// tween's last one.
void AbstractTweeningVisibilityAnimation::CompleteRunning() {
    Tweens::Kill(GetTransform(), Completion::Complete);
}
