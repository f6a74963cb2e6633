/*
 * Steers the inherited scrolling by a single index, currentScreen. Drags, wheel turns and direct
 * calls all end in GoToScreen, and RestingPlace turns the index into the position that ScrollView
 * springs to late in the frame. The screens are laid out again when the list of active children
 * changes.
 */
#include "engine/ui/controls/Carousel.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"

namespace Engine {
namespace {

/// Canvas units a second.
constexpr float flickSpeed = 400;

/// Stretches a rectangle over its parent's height and between two fractions of its width.
void Cover(Ref<RectTransform> rect, float from, float to) {
    rect->SetAnchors(Axis::Horizontal, from, to);
    rect->SetAnchors(Axis::Vertical, 0, 1);
    rect->SetOffsets({}, {});
}

}  // namespace

void Carousel::Describe(Type<Carousel>& type) {
    type.Base<ScrollView>();
    type.Field("onScreenChanged", &Carousel::onScreenChanged);
    type.Operation("GoToScreen", &Carousel::GoToScreen);
    type.Operation("NextScreen", &Carousel::NextScreen);
}

int Carousel::ScreenCount() const {
    return static_cast<int>(Screens().size());
}

void Carousel::GoToScreen(int index) {
    // The upper limit is applied first, so that with no screens its -1 is raised to 0.
    const int screen = std::max(std::min(index, ScreenCount() - 1), 0);
    if (screen != std::exchange(currentScreen, screen)) {
        onScreenChanged.Invoke(screen);
    }
}

void Carousel::NextScreen() {
    GoToScreen(currentScreen + 1 < ScreenCount() ? currentScreen + 1 : 0);
}

void Carousel::OnEndDrag(const PointerEventData& event) {
    // Read before the base call, which clears the flag. It is false for a drag that went to a
    // handler above.
    const bool wasOwnDrag = IsDragging();
    ScrollView::OnEndDrag(event);
    if (!wasOwnDrag) {
        return;
    }

    // With 4 screens, 0.4 gives place 1.2: a slow release settles on 1, a flick to the left goes
    // on to 2.
    const float place = NormalizedPosition().x * (ScreenCount() - 1);
    if (std::abs(Velocity().x) < flickSpeed) {
        GoToScreen(RoundToInt(place));
    } else {
        GoToScreen(Velocity().x < 0 ? CeilToInt(place) : FloorToInt(place));
    }
}

std::optional<float> Carousel::RestingPlace(Axis /*axis*/) const {
    // Screen 2 in a viewport 800 wide rests at -1600. There is a target for every screen, so the
    // content springs and never glides.
    return -currentScreen * Viewport()->Size().x;
}

void Carousel::TurnWheel(Axis /*axis*/, float notches) {
    GoToScreen(currentScreen - RoundToInt(notches));
}

void Carousel::OnLateFrame() {
    if (Viewport() && Screens() != placedScreens) {
        PlaceScreens();
    }
    ScrollView::OnLateFrame();
}

std::vector<Ref<RectTransform>> Carousel::Screens() const {
    std::vector<Ref<RectTransform>> screens;
    if (ContentRect()) {
        for (const Ref<SceneObject> child : ContentRect()->GetObject()->Children()) {
            if (child->IsActive() && child->GetRectTransform()) {
                screens.push_back(child->GetRectTransform());
            }
        }
    }
    return screens;
}

void Carousel::PlaceScreens() {
    placedScreens = Screens();
    // Of 4 screens, the second covers 0.25 to 0.5 of a row 4 viewports wide.
    const float count = std::max<float>(placedScreens.size(), 1);
    for (size_t i = 0; i < placedScreens.size(); ++i) {
        Cover(placedScreens[i], i / count, (i + 1) / count);
    }

    // With anchors alone, everything follows the viewport's size by itself.
    const Ref<RectTransform> row = ContentRect();
    // Cover resets the offsets, so the scrolled distance is saved and put back.
    const float scrolled = row->AnchoredPosition().x;
    Cover(row, 0, count);
    row->SetAnchoredPosition({scrolled, 0});

    // If screens have gone, the index may lie past the last; this clamps it.
    GoToScreen(currentScreen);
}

}  // namespace Engine
