#pragma once

#include "presentation/animations/AbstractTweeningVisibilityAnimation.h"

/// Grows its object from a hidden scale to a visible one, and shrinks it back, in scaled game time.
class ScaleTweeningVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
public:
    static void Describe(Engine::Type<ScaleTweeningVisibilityAnimation>& type);

    void Show() override;
    void ShowImmediately() override;
    void Hide() override;
    void HideImmediately() override;

private:
    void Animate(Engine::Vector3 from, Engine::Vector3 to, bool isShowing);

    Engine::Vector3 m_OriginalLocalScale{0};     ///< Hidden.
    Engine::Vector3 m_DestinationLocalScale{1};  ///< Visible.
};
