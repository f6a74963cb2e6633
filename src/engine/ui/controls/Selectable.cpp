/*
 * Turns presses, enabling, canvas group changes and the interactable switch into a single look.
 * The callbacks only update the press flags and then call RefreshLook, which works out the tint
 * and the face's offset from the current state. The flag for an accepted press outlasts the
 * release, so a subclass can still ask AcceptsClick when a click follows it.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/content/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"

namespace Engine {
namespace {

constexpr float fadeSeconds = 0.1f;

}  // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("interactable", &Selectable::isInteractable);
    type.Field("graphics", &Selectable::graphics);
    type.Field("normalColor", &Selectable::normalColor);
    type.Field("pressedColor", &Selectable::pressedColor);
    type.Field("disabledColor", &Selectable::disabledColor);
    type.Field("content", &Selectable::content);
    type.Field("pressedOffset", &Selectable::pressedOffset);
    type.Operation("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) {
    if (value != std::exchange(isInteractable, value)) {
        RefreshLook(Transition::Fade);
    }
}

bool Selectable::AcceptsInput() const {
    return isInteractable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetObject());
}

void Selectable::SetNormalColor(Color value) {
    normalColor = value;
    RefreshLook(Transition::AtOnce);
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    // A touch on a moving list is meant to stop it, not to buy whatever is passing.
    tookPress = AcceptsInput() && !IsInGlidingView();
    isHeld = tookPress;
    // An exit left over from an earlier press must not keep this one from looking pressed.
    hasPointerLeft = false;
    RefreshLook(Transition::AtOnce);
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    isHeld = false;
    RefreshLook(Transition::Fade);
}

void Selectable::OnPointerEnter(const PointerEventData& /*event*/) {
    hasPointerLeft = false;
    RefreshLook(Transition::Fade);
}

void Selectable::OnPointerExit(const PointerEventData& /*event*/) {
    hasPointerLeft = true;
    RefreshLook(Transition::Fade);
}

void Selectable::OnGroupInteractionChanged() {
    RefreshLook(Transition::Fade);
}

void Selectable::OnWake() {
    if (!graphics.empty()) {
        return;
    }

    // Either entry may be null where an object has no graphic; ShowTint skips those.
    graphics.push_back(GetComponent<Graphic>());
    if (content) {
        graphics.push_back(content->GetComponent<Graphic>());
    }
}

void Selectable::OnEnable() {
    RefreshLook(Transition::AtOnce);
}

void Selectable::OnDisable() {
    // Both flags are dropped so that a control disabled in mid-press does not come back held, or
    // take the click of that press.
    tookPress = false;
    isHeld = false;
    RefreshLook(Transition::AtOnce);
}

void Selectable::OnParentChanged() {
    RefreshLook(Transition::AtOnce);
}

bool Selectable::IsInGlidingView() const {
    // The climb goes up to the root, so a gliding view further out counts even when the nearest
    // one is still.
    for (Ref<SceneObject> above = GetObject(); above; above = above->Parent()) {
        const auto view = above->GetComponent<ScrollView>();
        if (view && view->IsGliding()) {
            return true;
        }
    }
    return false;
}

Color Selectable::WantedTint() const {
    // The colours multiply: a normal channel of 0.5 shows as 0.35 when disabled and 0.44 when
    // pressed. A component that is itself switched off skips the disabled colour.
    if (IsActiveAndEnabled() && !AcceptsInput()) {
        return normalColor * disabledColor;
    }
    return IsPressed() ? normalColor * pressedColor : normalColor;
}

void Selectable::RefreshLook(Transition transition) {
    Sink(IsPressed() && AcceptsInput());

    // The old fade has to end first, or it would go on writing its own colours over the new tint.
    fade.Kill();
    const Color tint = WantedTint();
    if (transition == Transition::AtOnce || !IsActiveAndEnabled()) {
        ShowTint(tint);
    } else if (tint != shownTint) {
        const auto show = [this](Color value) { ShowTint(value); };
        // Starting from the tint now shown lets a fade that was cut short carry on without a jump.
        fade = Tweens::Between(this, shownTint, tint, fadeSeconds, show).SetUnscaledTime();
    }
}

void Selectable::ShowTint(Color value) {
    shownTint = value;
    for (const Ref<Graphic> graphic : graphics) {
        if (graphic) {
            graphic->SetTint(value);
        }
    }
}

void Selectable::Sink(bool value) {
    // The offset is added to wherever the face is, so it must be applied once per change: a face
    // at y 0 goes to -8 and back to 0.
    if (value != std::exchange(isSunk, value) && content) {
        content->SetAnchoredPosition(content->AnchoredPosition() + (value ? pressedOffset : -pressedOffset));
    }
}

}  // namespace Engine
