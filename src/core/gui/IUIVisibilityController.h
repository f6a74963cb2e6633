#pragma once

#include "core/gui/SubscriptionEvent.h"

namespace Engine {
template <class T>
class Type;
}

namespace VantorGames {

/// How every panel is shown and hidden. An animation that is interrupted never raises its end event.
class IUIVisibilityController {
public:
    virtual ~IUIVisibilityController() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;

    virtual SubscriptionEvent& GetOnStartShowEvent() = 0;
    virtual SubscriptionEvent& GetOnEndShowEvent() = 0;
    virtual SubscriptionEvent& GetOnStartHideEvent() = 0;
    virtual SubscriptionEvent& GetOnEndHideEvent() = 0;

protected:
    /// For an implementer's Describe: lets content bind the four ways to show and hide.
    template <class T>
    static void DescribeVisibility(Engine::Type<T>& type) {
        type.Operation("Show", &T::Show);
        type.Operation("Hide", &T::Hide);
        type.Operation("ShowImmediately", &T::ShowImmediately);
        type.Operation("HideImmediately", &T::HideImmediately);
    }
};

/// The four events of showing and hiding, kept by an implementer that raises them itself.
class UIVisibilityEvents : public IUIVisibilityController {
public:
    SubscriptionEvent& GetOnStartShowEvent() override { return onStartShow; }
    SubscriptionEvent& GetOnEndShowEvent() override { return onEndShow; }
    SubscriptionEvent& GetOnStartHideEvent() override { return onStartHide; }
    SubscriptionEvent& GetOnEndHideEvent() override { return onEndHide; }

    SubscriptionEvent onStartShow;
    SubscriptionEvent onEndShow;
    SubscriptionEvent onStartHide;
    SubscriptionEvent onEndHide;
};

}  // namespace VantorGames
