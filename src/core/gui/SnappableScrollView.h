#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/controls/Scrollbar.h"

namespace Quenloft::GUI {

/// Settles a scroll view on the nearest of its evenly spaced elements a moment after the player lets go, by
/// driving the view's scrollbar. It can highlight that element, and fade and lock the others.
class SnappableScrollView : public Engine::Component, public Engine::IPointerDownHandler {
public:
    static void Describe(Engine::Type<SnappableScrollView>& type);

    const std::vector<Engine::Ref<Engine::RectTransform>>& Elements() const { return elements; }
    /// In scroll order. Snaps at once.
    void SetElements(std::vector<Engine::Ref<Engine::RectTransform>> value);

    /// The element nearest to the scrollbar's value; -1 when there is none.
    int CurrentSnapIndex() const;

    /// Goes to the nearest element in that many seconds, or at once, and then raises OnSnapped.
    void Snap(float duration);
    void SmoothSnap() { Snap(snapDuration); }
    /// Glides to an element, the index being clamped, without raising OnSnapped.
    void SnapAt(int snapIndex, float duration);

    /// Begins the wait for a smooth snap anew.
    void DelayThenSnap();
    void StopSnapDelayCoroutine() { snapDelayCoroutine.Stop(); }
    void SetSnapControlEnabled(bool isEnabled);

    void OnPointerDown(const Engine::PointerEventData&) override { StopSnapDelayCoroutine(); }

    /// With the element's index.
    Engine::EventList<int> OnSnapped;

protected:
    void OnWake() override { SetUp(); }

private:
    void OnFrame() override;

    void SetUp();
    Engine::Tween GlideTo(float target, float duration);
    void Highlight(int focused, float duration);

    std::vector<Engine::Ref<Engine::RectTransform>> elements;
    Engine::Ref<Engine::Scrollbar> scrollbar;
    float snapDuration = 0;  ///< Seconds of game time, like the delay.
    float unfocusScale = 1;
    float focusScale = 0;
    float snapDelay = 0;
    bool highlightFocusedItem = true;

    // One of each for every element.
    std::vector<float> snapValues;
    std::vector<Engine::Ref<Engine::CanvasGroup>> elementCanvasGroups;

    Engine::RoutineHandle snapDelayCoroutine;
};

}  // namespace Quenloft::GUI
