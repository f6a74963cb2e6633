#pragma once

#include "core/gui/AnimationConfig.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "presentation/animations/IVisibilityAnimation.h"

/// The state, the configurations and the four notifications that the tweening visibility animations share.
/// The state starts as authored and is not applied: the object is taken to look that way already.
class AbstractTweeningVisibilityAnimation : public Engine::Component, public IVisibilityAnimation {
public:
    enum class AnimationConfigPair : uint8_t {
        SeparateConfig = 0,  ///< One configuration for showing, another for hiding.
        GeneralConfig = 1,   ///< The same for both.
    };

    static void Describe(Engine::Type<AbstractTweeningVisibilityAnimation>& type);

    Engine::CallbackList<>& OnStartShowAnimation() override { return onStartShowAnimation; }
    Engine::CallbackList<>& OnStartHideAnimation() override { return onStartHideAnimation; }
    Engine::CallbackList<>& OnEndShowAnimation() override { return onEndShowAnimation; }
    Engine::CallbackList<>& OnEndHideAnimation() override { return onEndHideAnimation; }

    Engine::Ref<AnimationConfig> ShowAnimationConfig() const override;
    Engine::Ref<AnimationConfig> HideAnimationConfig() const override;

    VisibilityState State() const { return m_DefaultVisibilityState; }

protected:
    virtual void RaiseStartShowAnimationEvent() { onStartShowAnimation.Invoke(); }
    virtual void RaiseStartHideAnimationEvent() { onStartHideAnimation.Invoke(); }
    virtual void RaiseEndShowAnimationEvent() { onEndShowAnimation.Invoke(); }
    virtual void RaiseEndHideAnimationEvent() { onEndHideAnimation.Invoke(); }

    /// The configuration's seconds; none without a configuration, so that the change comes at the next tween
    /// update.
    float DurationOf(bool isShowing) const;
    /// Gives a tween made by a subclass the easing of a configuration, and the notifications of showing or
    /// hiding. Without a configuration it has the tween system's default ease.
    Engine::Tween Shape(Engine::Tween tween, bool isShowing);
    /// Ends whatever runs on the object's transform, with its end value and its end notification.
    void CompleteRunning();
    void SetState(VisibilityState state) { m_DefaultVisibilityState = state; }

private:
    Engine::CallbackList<> onStartShowAnimation;
    Engine::CallbackList<> onStartHideAnimation;
    Engine::CallbackList<> onEndShowAnimation;
    Engine::CallbackList<> onEndHideAnimation;

    VisibilityState m_DefaultVisibilityState = VisibilityState::Visible;
    AnimationConfigPair m_ConfigPair = AnimationConfigPair::SeparateConfig;
    Engine::Ref<AnimationConfig> m_ShowAnimationConfig;
    Engine::Ref<AnimationConfig> m_HideAnimationConfig;
    Engine::Ref<AnimationConfig> m_GeneralAnimationConfig;
};
