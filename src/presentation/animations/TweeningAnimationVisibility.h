#pragma once

#include <memory>

#include "core/gui/IUIVisibilityController.h"
#include "engine/scene/Component.h"

class AbstractTweeningVisibilityAnimation;

/// Lets a panel be shown and hidden through one of the tweening animations. Even the immediate forms animate,
/// so that the events always come; each event relays the animation's notification of the same moment.
class TweeningAnimationVisibility : public Engine::Component, public VantorGames::IUIVisibilityController {
public:
    static void Describe(Engine::Type<TweeningAnimationVisibility>& type);

    void Show() override;
    void Hide() override;
    void ShowImmediately() override { Show(); }
    void HideImmediately() override { Hide(); }

    /// Each is made, and linked to the animation, on its first request.
    SubscriptionEvent& GetOnStartShowEvent() override;
    SubscriptionEvent& GetOnEndShowEvent() override;
    SubscriptionEvent& GetOnStartHideEvent() override;
    SubscriptionEvent& GetOnEndHideEvent() override;

private:
    using Notification = Engine::CallbackList<>& (AbstractTweeningVisibilityAnimation::*)();

    SubscriptionEvent& Relay(std::shared_ptr<SubscriptionEvent>& event, Notification notification);

    std::shared_ptr<SubscriptionEvent> onStartShow;
    std::shared_ptr<SubscriptionEvent> onEndShow;
    std::shared_ptr<SubscriptionEvent> onStartHide;
    std::shared_ptr<SubscriptionEvent> onEndHide;
    Engine::Ref<AbstractTweeningVisibilityAnimation> m_TweeningVisibilityAnimation;
};
