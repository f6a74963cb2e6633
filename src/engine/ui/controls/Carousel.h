#pragma once

#include "engine/ui/controls/ScrollView.h"

namespace Engine {

/// A row of screens, one in view at a time, that settles on the nearest after a drag and turns to the next
/// after a flick. The screens are the active children of the content; it makes each as large as the viewport.
class Carousel : public ScrollView {
public:
    static void Describe(Type<Carousel>& type);

    Carousel() { SetAxes(Axes::Horizontal); }

    int ScreenCount() const;
    /// The one that it shows or is on its way to.
    int CurrentScreen() const { return currentScreen; }
    /// Slides there. Clamped to the screens there are.
    void GoToScreen(int index);
    /// The first follows the last.
    void NextScreen();

    void OnEndDrag(const PointerEventData& event) override;

    EventList<int> onScreenChanged;

protected:
    std::optional<float> RestingPlace(Axis axis) const override;
    void TurnWheel(Axis axis, float notches) override;
    void OnLateFrame() override;

private:
    std::vector<Ref<RectTransform>> Screens() const;
    void PlaceScreens();

    int currentScreen = 0;
    std::vector<Ref<RectTransform>> placedScreens;
};

}  // namespace Engine
