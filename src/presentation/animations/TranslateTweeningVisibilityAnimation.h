#pragma once

#include "presentation/animations/AbstractTweeningVisibilityAnimation.h"

/// Slides its object from a hidden position to a visible one, and back, in scaled game time.
class TranslateTweeningVisibilityAnimation : public AbstractTweeningVisibilityAnimation {
public:
    /// The space that the two positions are in.
    enum class PositionProperty : uint8_t {
        LocalPosition = 0,
        WoldPosition = 1,
        /// The rectangle's anchored position, with the local depth: only for an object on a canvas.
        AnchoredPosition = 2,
    };

    static void Describe(Engine::Type<TranslateTweeningVisibilityAnimation>& type);

    void Show() override;
    void ShowImmediately() override;
    void Hide() override;
    void HideImmediately() override;

private:
    void Animate(Engine::Vector3 from, Engine::Vector3 to, bool isShowing);
    void SetPosition(Engine::Vector3 position);
    Engine::Tween MoveTo(Engine::Vector3 position, float duration);

    PositionProperty m_PositionProperty = PositionProperty::LocalPosition;
    Engine::Vector3 m_OriginalPosition{0};     ///< Hidden.
    Engine::Vector3 m_DestinationPosition{0};  ///< Visible.
};
