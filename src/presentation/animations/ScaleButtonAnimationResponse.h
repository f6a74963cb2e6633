#pragma once

#include "core/gui/AnimationConfig.h"
#include "presentation/animations/ButtonAnimationResponse.h"

/// Shrinks a button a little while it is held down, and lets it grow back when released. It runs in unscaled
/// time, like the button's own tint, so that it answers while the game is frozen.
class ScaleButtonAnimationResponse : public ButtonAnimationResponse {
public:
    static void Describe(Engine::Type<ScaleButtonAnimationResponse>& type);

protected:
    void OnPointerDown_Internal(const Engine::PointerEventData& event) override;
    void OnPointerUp_Internal(const Engine::PointerEventData& event) override;

private:
    /// From wherever a press or release under way has got to.
    void ScaleTo(Engine::Vector3 scale);

    Engine::Vector3 m_MouseDownScale{0.95f};
    /// Only its duration counts; without one the change comes at the next tween update.
    Engine::Ref<AnimationConfig> m_AnimationConfig;
};
