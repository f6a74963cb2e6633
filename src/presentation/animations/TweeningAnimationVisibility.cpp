/*
 * Forwards show and hide calls to the linked animation and hands out events that repeat its
 * notifications. Each getter pairs one event slot with one notification, and Relay joins the two
 * on the first request. The animation is used unchecked throughout, so it has to be set before any
 * of these calls.
 */
#include "presentation/animations/TweeningAnimationVisibility.h"

#include "engine/content/Type.h"
#include "presentation/animations/AbstractTweeningVisibilityAnimation.h"

using namespace Engine;

void TweeningAnimationVisibility::Describe(Type<TweeningAnimationVisibility>& type) {
    type.Field("tweeningVisibilityAnimation", &TweeningAnimationVisibility::m_TweeningVisibilityAnimation);
    DescribeVisibility(type);
}

void TweeningAnimationVisibility::Show() {
    m_TweeningVisibilityAnimation->Show();
}

void TweeningAnimationVisibility::Hide() {
    m_TweeningVisibilityAnimation->Hide();
}

SubscriptionEvent& TweeningAnimationVisibility::GetOnStartShowEvent() {
    return Relay(onStartShow, &AbstractTweeningVisibilityAnimation::OnStartShowAnimation);
}

SubscriptionEvent& TweeningAnimationVisibility::GetOnEndShowEvent() {
    return Relay(onEndShow, &AbstractTweeningVisibilityAnimation::OnEndShowAnimation);
}

SubscriptionEvent& TweeningAnimationVisibility::GetOnStartHideEvent() {
    return Relay(onStartHide, &AbstractTweeningVisibilityAnimation::OnStartHideAnimation);
}

SubscriptionEvent& TweeningAnimationVisibility::GetOnEndHideEvent() {
    return Relay(onEndHide, &AbstractTweeningVisibilityAnimation::OnEndHideAnimation);
}

// `event` refers to the caller's own member, so filling it here makes the next request skip the
// linking.
SubscriptionEvent& TweeningAnimationVisibility::Relay(std::shared_ptr<SubscriptionEvent>& event,
                                                      Notification notification) {
    if (!event) {
        auto relayed = std::make_shared<SubscriptionEvent>();
        ((*m_TweeningVisibilityAnimation).*notification)().Add({relayed, &SubscriptionEvent::Invoke});
        // Filled only once the link exists. A second link would invoke the event twice for one
        // notification.
        event = std::move(relayed);
    }
    return *event;
}
