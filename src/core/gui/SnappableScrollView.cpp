/*
 * Gives each element a scrollbar value between 0 and 1 and moves the scrollbar to one of these.
 * SetUp computes the values, Snap picks the nearest and SnapAt a given one, and both restyle the
 * elements to match. A pointer release starts a delay that ends in a smooth snap, and a press or
 * another release cancels the delay under way. The elements, their snap values and their canvas
 * groups are read by the same index, so the three lists must be rebuilt together.
 */
#include "core/gui/SnappableScrollView.h"

#include "core/helpers/CommonCoroutine.h"
#include "core/helpers/GameObjectExt.h"
#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTweens.h"

using namespace Engine;

namespace Quenloft::GUI {

namespace {

constexpr float unfocusAlpha = 0.1f;

}  // namespace

void SnappableScrollView::Describe(Type<SnappableScrollView>& type) {
    type.Field("onSnapped", &SnappableScrollView::OnSnapped);
    type.Field("elements", &SnappableScrollView::elements);
    type.Field("scrollbar", &SnappableScrollView::scrollbar);
    type.Field("snapDuration", &SnappableScrollView::snapDuration);
    type.Field("unfocusScale", &SnappableScrollView::unfocusScale);
    type.Field("focusScale", &SnappableScrollView::focusScale);
    type.Field("snapDelay", &SnappableScrollView::snapDelay);
    type.Field("highlightFocusedItem", &SnappableScrollView::highlightFocusedItem);
    type.Operation("Snap", &SnappableScrollView::Snap);
    type.Operation("SmoothSnap", &SnappableScrollView::SmoothSnap);
    type.Operation("SnapAt", &SnappableScrollView::SnapAt);
    type.Operation("DelayThenSnap", &SnappableScrollView::DelayThenSnap);
    type.Operation("StopSnapDelayCoroutine", &SnappableScrollView::StopSnapDelayCoroutine);
    type.Operation("SetSnapControlEnabled", &SnappableScrollView::SetSnapControlEnabled);
}

void SnappableScrollView::SetElements(std::vector<Ref<RectTransform>> value) {
    elements = std::move(value);
    SetUp();
}

void SnappableScrollView::SetUp() {
    snapValues.clear();
    elementCanvasGroups.clear();

    // Five elements give 4 gaps and the values 0, 0.25, 0.5, 0.75 and 1. The lower bound of 1
    // keeps a single element from dividing 0 by 0. Subtracting a float also keeps the size of an
    // empty list from wrapping round.
    const float gaps = std::max(elements.size() - 1.0f, 1.0f);
    for (size_t i = 0; i < elements.size(); ++i) {
        snapValues.push_back(i / gaps);
        elementCanvasGroups.push_back(
            GameObjectExtensions::GetOrAddComponent<CanvasGroup>(elements[i]->GetObject()));
    }
    // This placement raises OnSnapped too, so listeners hear of it on waking and after a change of
    // elements.
    Snap(0);
}

int SnappableScrollView::CurrentSnapIndex() const {
    int index = -1;
    ExtensionMethods::FindClosest(snapValues, scrollbar->GetValue(), index);
    return index;
}

void SnappableScrollView::Snap(float duration) {
    int index = -1;
    const float target = ExtensionMethods::FindClosest(snapValues, scrollbar->GetValue(), index);
    if (duration <= 0) {
        scrollbar->SetValue(target);
        OnSnapped.Invoke(index);
    } else {
        // Listeners get the index only when the scrollbar has arrived, while the highlight below
        // starts together with the glide. The index is the one chosen at the start and is captured
        // by value, as this call has returned by then.
        GlideTo(target, duration).OnComplete({this, [this, index] { OnSnapped.Invoke(index); }});
    }
    Highlight(index, duration);
}

void SnappableScrollView::SnapAt(int snapIndex, float duration) {
    if (snapValues.empty()) {
        return;
    }

    // With three elements, 7 becomes 2 and -1 becomes 0. An empty list has to be ruled out above,
    // as its upper bound would be -1.
    const int index = Clamp(snapIndex, 0, static_cast<int>(snapValues.size()) - 1);
    GlideTo(snapValues[index], duration);
    Highlight(index, duration);
}

Tween SnappableScrollView::GlideTo(float target, float duration) {
    return Tweens::Between(this, scrollbar->GetValue(), target, duration,
                           [this](float value) { scrollbar->SetValue(value); });
}

void SnappableScrollView::Highlight(int focused, float duration) {
    if (!highlightFocusedItem) {
        return;
    }

    for (int i = 0; i < std::ssize(elementCanvasGroups); ++i) {
        const Ref<CanvasGroup> group = elementCanvasGroups[i];
        const float alpha = i == focused ? 1 : unfocusAlpha;
        const float scale = i == focused ? focusScale : unfocusScale;

        // This changes at once even when the fade takes time, so the element left behind is locked
        // before it has faded.
        group->SetInteractable(i == focused);
        if (duration <= 0) {
            group->SetAlpha(alpha);
            elements[i]->SetLocalScale(Vector3(scale));
        } else {
            Tweens::Fade(group, alpha, duration);
            Tweens::Scale(elements[i], scale, duration);
        }
    }
}

void SnappableScrollView::DelayThenSnap() {
    // Without this, several quick releases would each bring a snap of their own.
    StopSnapDelayCoroutine();
    snapDelayCoroutine =
        StartRoutine(VantorGames::CommonCoroutine::Delay(snapDelay, false, [this] { SmoothSnap(); }));
}

// Turning control on snaps without the delay, as the scrollbar may have moved in the meantime.
// Turning it off cancels a wait that could still end in a snap.
void SnappableScrollView::SetSnapControlEnabled(bool isEnabled) {
    SetEnabled(isEnabled);
    if (isEnabled) {
        SmoothSnap();
    } else {
        StopSnapDelayCoroutine();
    }
}

// The release is read from the input and not from an event on this view, so a drag that ends
// outside the view also leads to a snap.
void SnappableScrollView::OnFrame() {
    if (Input::WasPointerReleased()) {
        DelayThenSnap();
    }
}

}  // namespace Quenloft::GUI
