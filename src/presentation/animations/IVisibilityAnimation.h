#pragma once

#include <cstdint>

#include "engine/object/CallbackList.h"

class AnimationConfig;

/// Whether an animated element is meant to be seen. It is what was last asked for, not how far a tween has
/// got.
enum class VisibilityState : uint8_t { Visible = 0, Hidden = 1 };

/// Shows and hides one property of its object, and tells when each animation starts and ends. It ignores a
/// request for the state that it is already in.
class IVisibilityAnimation {
public:
    virtual ~IVisibilityAnimation() = default;

    virtual Engine::CallbackList<>& OnStartShowAnimation() = 0;
    virtual Engine::CallbackList<>& OnStartHideAnimation() = 0;
    virtual Engine::CallbackList<>& OnEndShowAnimation() = 0;
    virtual Engine::CallbackList<>& OnEndHideAnimation() = 0;

    virtual Engine::Ref<AnimationConfig> ShowAnimationConfig() const = 0;
    virtual Engine::Ref<AnimationConfig> HideAnimationConfig() const = 0;

    virtual void Show() = 0;
    /// Takes the visible value at once, and tells no one.
    virtual void ShowImmediately() = 0;
    virtual void Hide() = 0;
    /// Takes the hidden value at once, and tells no one.
    virtual void HideImmediately() = 0;
};
