#pragma once

#include "core/gui/IUIVisibilityController.h"
#include "engine/ui/CanvasGroup.h"

/// Shows and hides a panel by fading its canvas group. Input is switched in the call; the alpha and the
/// events follow from the next tween update, even for the immediate forms. Without a group it does nothing.
class CanvasGroupVisibility : public Engine::Component, public VantorGames::UIVisibilityEvents {
public:
    static void Describe(Engine::Type<CanvasGroupVisibility>& type);

    void Show() override { Fade(true, animationTime); }
    void Hide() override { Fade(false, animationTime); }
    void ShowImmediately() override { Fade(true, 0); }
    void HideImmediately() override { Fade(false, 0); }

protected:
    void OnWake() override;

private:
    void Fade(bool isShown, float duration);
    void SetTakesInput(bool takesInput);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float animationTime = 0.5f;  ///< Seconds.
    bool showByDefault = false;
    bool isIndependentUpdate = false;  ///< Fades on while the game is frozen.
};
