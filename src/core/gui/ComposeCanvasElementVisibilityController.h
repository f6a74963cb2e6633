#pragma once

#include <optional>
#include <vector>

#include "core/gui/IUIVisibilityController.h"
#include "engine/scene/Component.h"

/// A panel made of several parts: it passes showing and hiding on to the controllers on its listed objects.
class ComposeCanvasElementVisibilityController : public Engine::Component,
                                                 public VantorGames::IUIVisibilityController {
public:
    using Controllers = std::vector<Engine::Ref<IUIVisibilityController>>;

    static void Describe(Engine::Type<ComposeCanvasElementVisibilityController>& type);

    /// Collected when first needed, and never again.
    const Controllers& UiVisibilityControllers();

    void Show() override { Forward(&IUIVisibilityController::Show); }
    void Hide() override { Forward(&IUIVisibilityController::Hide); }
    void ShowImmediately() override { Forward(&IUIVisibilityController::ShowImmediately); }
    void HideImmediately() override { Forward(&IUIVisibilityController::HideImmediately); }

    // The events are the first controller's. Without one, these throw.
    SubscriptionEvent& GetOnStartShowEvent() override { return First()->GetOnStartShowEvent(); }
    SubscriptionEvent& GetOnEndShowEvent() override { return First()->GetOnEndShowEvent(); }
    SubscriptionEvent& GetOnStartHideEvent() override { return First()->GetOnStartHideEvent(); }
    SubscriptionEvent& GetOnEndHideEvent() override { return First()->GetOnEndHideEvent(); }

    /// Drops the listed objects that carry no controller.
    virtual void Validate();

protected:
    std::vector<Engine::Ref<Engine::SceneObject>> visibilityControllers;

private:
    void Forward(void (IUIVisibilityController::*operation)());
    Engine::Ref<IUIVisibilityController> First();

    std::optional<Controllers> cachedControllers;
};
