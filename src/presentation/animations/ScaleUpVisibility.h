#pragma once

#include "core/gui/IUIVisibilityController.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

/// Shows a panel by fading it in while its container grows out of nothing, and hides it the other way,
/// deactivating the container at the end. It runs in unscaled time, so it works while the game is frozen.
/// Every call starts over from its own first value.
class ScaleUpVisibility : public Engine::Component, public VantorGames::UIVisibilityEvents {
public:
    static void Describe(Engine::Type<ScaleUpVisibility>& type);

    void Show() override;
    void Hide() override;
    void ShowImmediately() override;
    void HideImmediately() override;

    Engine::Ref<Engine::RectTransform> Container() const { return container; }
    Engine::Ref<Engine::CanvasGroup> CanvasGroup() const { return canvasGroup; }

protected:
    /// Shows or hides at once, as authored.
    void OnWake() override;

private:
    /// Where they stand: a show that is cut short neither takes input nor tells of its end.
    void StopRunning();
    void SetTakesInput(bool takesInput);
    void EndHide();

    Engine::Ref<Engine::RectTransform> container;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float animationTime = 0.5f;  ///< Seconds.
    Engine::Ease easeIn = Engine::Ease::OutQuint;
    Engine::Ease easeOut = Engine::Ease::OutQuint;
    bool showByDefault = false;
};
