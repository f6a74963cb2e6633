#pragma once

#include "core/gui/IUIVisibilityController.h"
#include "engine/scene/RectTransform.h"

/// Shows and hides a panel by sliding it, at an even speed, between (0, 0) and a hidden position. A start
/// event is raised only when it sets off from the other end; the immediate forms raise no event.
class RectTransformTween : public Engine::Component, public VantorGames::UIVisibilityEvents {
public:
    static void Describe(Engine::Type<RectTransformTween>& type);

    void Show() override { SlideTo(shown); }
    void Hide() override { SlideTo(hidden); }
    void ShowImmediately() override { JumpTo(shown); }
    void HideImmediately() override { JumpTo(hidden); }

protected:
    void OnWake() override { JumpTo(showByDefault ? shown : hidden); }

private:
    // The two ends of the normalised time.
    static constexpr float shown = 0;
    static constexpr float hidden = 1;

    void JumpTo(float end);
    void SlideTo(float end);
    Engine::Routine Slide();
    void PlaceAt(float time);

    Engine::Ref<Engine::RectTransform> container;
    Engine::Vector2 hidePosition{0};
    float transitionDuration = 0.3f;  ///< Seconds of game time for the whole way.
    bool showByDefault = false;

    float normalizedTime = shown;
    float targetNormalizedTime = shown;
    Engine::RoutineHandle animationCr;
};
