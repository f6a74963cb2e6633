#pragma once

#include "core/gui/IUIVisibilityController.h"
#include "engine/ui/CanvasGroup.h"

/// Shows a panel by growing it out of nothing, and hides it by shrinking it away, in scaled game time with
/// the tween system's default ease. Input is switched in the call; the panel turns clear only once it has
/// shrunk. Every call starts over, and without a canvas group it does nothing.
class ZoomingVisibility : public Engine::Component, public VantorGames::UIVisibilityEvents {
public:
    static void Describe(Engine::Type<ZoomingVisibility>& type);

    void Show() override { Zoom(true, animationTime); }
    void Hide() override { Zoom(false, animationTime); }
    /// These still tell, from the next tween update.
    void ShowImmediately() override { Zoom(true, 0); }
    void HideImmediately() override { Zoom(false, 0); }

protected:
    /// Sets the alpha and the input as shown or hidden, and leaves the scale alone.
    void OnWake() override;

private:
    void Zoom(bool isShowing, float duration);
    void EndHide();
    void SetTakesInput(bool takesInput);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float animationTime = 0.25f;  ///< Seconds.
    bool showByDefault = false;
};
