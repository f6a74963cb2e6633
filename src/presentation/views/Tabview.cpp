/*
 * Slides between pages with routines that span several frames. ChangeTab limits the request,
 * starts a Slide from currentTab and keeps its handle in slides, where AnimatonIsRunning looks for
 * one still going. currentTab changes when a slide has arrived, so until then CurrentTab() names
 * the page that is leaving.
 */
#include "presentation/views/Tabview.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"

using namespace Engine;

namespace VantorGames {
namespace {

void PlaceAt(Ref<RectTransform> page, float x) {
    page->SetAnchoredPosition({x, page->AnchoredPosition().y});
}

}  // namespace

void Tabview::Describe(Type<Tabview>& type) {
    type.Field("rectTransforms", &Tabview::rectTransforms);
    type.Field("snappingTime", &Tabview::snappingTime);
    type.Property("CurrentTab", &Tabview::CurrentTab);
    type.Property("AnimatonIsRunning", &Tabview::AnimatonIsRunning);
    type.Operation("ChangeTab", &Tabview::ChangeTab);
}

void Tabview::ChangeTab(int tab) {
    // Without pages there is nothing to slide to.
    if (rectTransforms.empty()) {
        return;
    }
    // With 3 pages, 7 becomes 2 and -1 becomes 0. The empty check above keeps the upper limit from
    // being -1, an index at which at() in Slide would throw.
    const int target = tab < 0 ? 0 : std::min(tab, GetTabCount() - 1);
    if (target == currentTab) {
        return;
    }

    // Handles of ended slides are dropped here, or the list would grow with each change.
    std::erase_if(slides, [](const RoutineHandle& slide) { return !slide.IsRunning(); });
    slides.push_back(StartRoutine(Slide(currentTab, target)));
}

bool Tabview::AnimatonIsRunning() const {
    return std::ranges::any_of(slides, [](const RoutineHandle& slide) { return slide.IsRunning(); });
}

Ref<RectTransform> Tabview::SelfRect() {
    if (!selfRect) {
        selfRect = GetRectTransform();
    }
    return selfRect;
}

Routine Tabview::Slide(int from, int to) {
    const float width = SelfRect()->Size().x;
    const bool isForward = to > from;
    const Ref<RectTransform> current = rectTransforms.at(from);
    const Ref<RectTransform> next = rectTransforms.at(to);
    // Going forward at a width of 800, the old page ends at -800 and the new one starts at 800.
    const float currentEnd = isForward ? -width : width;

    // The page that leaves is drawn over the one that comes in.
    next->GetObject()->SetSiblingIndex(0);
    current->GetObject()->SetAsLastSibling();
    PlaceAt(current, 0);
    PlaceAt(next, -currentEnd);
    co_await NextFrame();

    float elapsed = 0;
    while (elapsed < snappingTime) {
        elapsed += Time::Delta();
        // At 800 wide, 0.2 s and frames of 0.02 s, the step is 80 and ten frames cross the width.
        // A snapping time of 0 skips the loop, so it never divides here.
        const float step = width * Time::Delta() / snappingTime;
        PlaceAt(current, MoveTowards(current->AnchoredPosition().x, currentEnd, step));
        PlaceAt(next, MoveTowards(next->AnchoredPosition().x, 0, step));
        co_await NextFrame();
    }

    // The summed steps can be off by rounding, so both pages are set to their exact ends.
    PlaceAt(current, currentEnd);
    PlaceAt(next, 0);
    next->GetObject()->SetAsLastSibling();
    currentTab = to;
    co_await NextFrame();
}

}  // namespace VantorGames
