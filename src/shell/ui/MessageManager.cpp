/*
 * Drives a single popup through static calls that all reach the one instance by Get. A press goes
 * through HandleClicked, either straight to the listeners or, with auto-hide, into HideNow.
 * HideNow parks the click, callback, listeners and custom content in pendingHide and starts the
 * fade; FinishHiding clears the popup and ReportHidden pays out what was parked. Show and a second
 * hide also call ReportHidden, so a popup that is cut short still reports, and reports once. The
 * listeners, auto-hide flag, default text size and custom content are static state shared by these
 * steps.
 */
#include "shell/ui/MessageManager.h"

#include <stdexcept>

#include "core/helpers/LocHelper.h"
#include "core/helpers/extensions/TweenExtensions.h"
#include "engine/base/Utf8.h"
#include "engine/content/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/LayoutElement.h"

using namespace Engine;

namespace VantorGames::UI {
namespace {

constexpr float fadeSeconds = 0.5f;

void SetInputTaken(Ref<Engine::CanvasGroup> group, bool value) {
    group->SetBlocksRaycasts(value);
    group->SetInteractable(value);
}

}  // namespace

void MessageManager::Describe(Type<MessageManager>& type) {
    type.Base<Singleton>();
    type.Field("sortingOrder", &MessageManager::sortingOrder);
    type.Field("canvas", &MessageManager::canvas);
    type.Field("canvasGroup", &MessageManager::canvasGroup);
    type.Field("titleText", &MessageManager::titleText);
    type.Field("messageText", &MessageManager::messageText);
    type.Field("positiveBtn", &MessageManager::positiveBtn);
    type.Field("positiveText", &MessageManager::positiveText);
    type.Field("negativeBtn", &MessageManager::negativeBtn);
    type.Field("negativeText", &MessageManager::negativeText);
}

// Every static operation that touches the popup's parts throws from here if no instance exists;
// adding or removing a click listener does not, as that uses only the static list.
MessageManager& MessageManager::Get() {
    const Ref<MessageManager> instance = Instance();
    if (!instance) {
        throw std::logic_error("There is no message popup");
    }
    return *instance;
}

std::string MessageManager::Title() {
    return Get().titleText->GetText();
}

void MessageManager::SetTitle(std::string_view value) {
    Get().titleText->SetText(Utf8::ToUpper(value));
}

std::string MessageManager::Message() {
    return Get().messageText->GetText();
}

void MessageManager::SetMessage(std::string value) {
    Get().messageText->SetText(std::move(value));
}

float MessageManager::MessageTextSize() {
    return Get().messageText->FontSize();
}

void MessageManager::SetMessageTextSize(float value) {
    Get().messageText->SetFontSize(value);
}

std::string MessageManager::PositiveText() {
    return Get().positiveText->GetText();
}

void MessageManager::SetPositiveText(std::string_view value) {
    Get().positiveText->SetText(Utf8::ToUpper(value));
}

std::string MessageManager::NegativeText() {
    return Get().negativeText->GetText();
}

void MessageManager::SetNegativeText(std::string_view value) {
    Get().negativeText->SetText(Utf8::ToUpper(value));
}

Ref<Canvas> MessageManager::Canvas() {
    return Get().canvas;
}

Ref<CanvasGroup> MessageManager::CanvasGroup() {
    return Get().canvasGroup;
}

void MessageManager::Show(bool positiveBtnActive, bool negativeBtnActive, bool autoHide) {
    MessageManager& self = Get();
    // This popup takes the place of one still fading out: that one's texts are already replaced, but the
    // rest of its end is owed to it.
    if (self.pendingHide) {
        // Equal references mean that no new content was added since the hide began, so what is
        // there is left over from the old popup. If AddCustomContent ran in between, it has
        // already destroyed the old content, and the new one must stay.
        if (self.pendingHide->customContent && self.pendingHide->customContent == *customContent) {
            self.DestroyCustomContent();
        }
        self.ReportHidden();
    }
    *isAutoHide = autoHide;
    self.positiveBtn->GetObject()->SetActive(positiveBtnActive);
    self.negativeBtn->GetObject()->SetActive(negativeBtnActive);
    self.canvas->SetSortingOrder(self.sortingOrder);

    self.canvasGroup->GetObject()->SetActive(true);
    SetInputTaken(self.canvasGroup, true);
    ExtensionMethods::FadeIn(self.canvasGroup, fadeSeconds, nullptr, true);
}

void MessageManager::Hide(ClickedEventData clickedEventData, Listener<> onHidden) {
    Get().HideNow(clickedEventData, std::move(onHidden));
}

void MessageManager::Hide(Listener<> onHidden) {
    Get().HideNow(std::nullopt, std::move(onHidden));
}

void MessageManager::AddOnButtonClicked(ClickedListener listener) {
    OnButtonClicked->Add(std::move(listener));
}

void MessageManager::RemoveOnButtonClicked(const ClickedListener& listener) {
    OnButtonClicked->Remove(listener);
}

// Relies on OnWake having stored the message's authored size.
void MessageManager::ResetPropertiesToDefault() {
    SetPositiveText(LocHelper::TranslateTerm(LocTerm::MessageManager_Okay));
    SetNegativeText(LocHelper::TranslateTerm(LocTerm::MessageManager_NoThanks));
    SetMessageTextSize(*defaultMessageTextSize);
}

void MessageManager::AddCustomContent(Ref<RectTransform> content) {
    MessageManager& self = Get();
    self.DestroyCustomContent();

    const Ref<RectTransform> copy = Instantiate(content, {.parent = self.messageText->GetObject()->Parent()});
    if (!copy->GetComponent<LayoutElement>()) {
        // Without one, a layout group would squeeze the content to nothing.
        copy->GetObject()->AddComponent<LayoutElement>()->SetMinSize({-1, copy->Size().y});
    }
    *customContent = copy;
}

void MessageManager::OnWake() {
    Singleton::OnWake();
    // The base call may have destroyed this object. It must then stop before it overwrites the
    // shared default size or subscribes to its buttons.
    if (IsDestroyed()) {
        return;
    }

    *defaultMessageTextSize = messageText->FontSize();
    positiveBtn->onClick.Add({this, &MessageManager::HandlePositiveClicked});
    negativeBtn->onClick.Add({this, &MessageManager::HandleNegativeClicked});

    SetInputTaken(canvasGroup, false);
    // A fade still running on the group would go on changing the alpha that is set next.
    Tweens::Kill(canvasGroup);
    canvasGroup->SetAlpha(0);
}

void MessageManager::HandlePositiveClicked() {
    HandleClicked({.isPositive = true});
}

void MessageManager::HandleNegativeClicked() {
    HandleClicked({.isPositive = false});
}

void MessageManager::HandleClicked(ClickedEventData data) {
    // With auto-hide the press is not invoked here but handed on as data, to be reported by
    // ReportHidden; otherwise the listeners stay subscribed and can hear further presses.
    if (*isAutoHide) {
        Hide(data, nullptr);
    } else {
        OnButtonClicked->Invoke(data);
    }
}

// Both Hide overloads end up here; the one without a click leaves the data empty, so only its
// callback is called. If a second hide comes during the fade of a first, the first reports its
// click now, and the second takes just the listeners added since the first began.
void MessageManager::HideNow(std::optional<ClickedEventData> data, Listener<> onHidden) {
    // A hide that is already under way ends here, so that its click is not lost.
    ReportHidden();
    pendingHide = PendingHide{.data = data,
                              .onHidden = std::move(onHidden),
                              .listeners = std::exchange(*OnButtonClicked, {}),
                              .customContent = *customContent};

    // Input goes off before the fade rather than after it, so that the buttons take no second
    // press on the way out.
    SetInputTaken(canvasGroup, false);
    ExtensionMethods::FadeOut(canvasGroup, fadeSeconds, {this, [this] { FinishHiding(); }}, true);
}

// Runs when the fade is over, so the texts stay readable until then. The report comes last: a
// callback that sets up and shows the next popup would otherwise have its texts and content wiped
// by the lines above.
void MessageManager::FinishHiding() {
    canvasGroup->GetObject()->SetActive(false);
    titleText->SetText("");
    messageText->SetText("");
    messageText->SetFontSize(*defaultMessageTextSize);
    DestroyCustomContent();
    ReportHidden();
}

// Does nothing when no hide is pending, which lets HideNow call it every time.
void MessageManager::ReportHidden() {
    if (!pendingHide) {
        return;
    }
    // Taken out first: either call may show or hide the next popup.
    const PendingHide hidden = std::move(*pendingHide);
    // Moving the value out leaves the optional engaged, so it has to be emptied by hand. Otherwise
    // a Show called from a callback would find the same hide still pending and report it again.
    pendingHide.reset();
    hidden.onHidden();
    if (hidden.data) {
        hidden.listeners.Invoke(*hidden.data);
    }
}

void MessageManager::DestroyCustomContent() {
    if (*customContent) {
        Destroy((*customContent)->GetObject());
    }
    *customContent = nullptr;
}

}  // namespace VantorGames::UI
