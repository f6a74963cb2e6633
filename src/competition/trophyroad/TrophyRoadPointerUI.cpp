/*
 * Pops the marker in and out by scale and runs its medal bubble on a timer. Show refreshes the
 * texts and scales the marker up, and on request ShowMedalsAmount follows the scaling; it fades
 * the amount in and starts showTimer, which OnFrame counts down until HideMedalsAmount fades it
 * out. SetMedalsAmountVisible does both fades and keeps isShowing, so a repeated call for the same
 * state changes nothing.
 */
#include "competition/trophyroad/TrophyRoadPointerUI.h"

#include "competition/trophyroad/TrophyRoadSO.h"
#include "core/helpers/extensions/TweenExtensions.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace VantorGames::PvP::TrophyRoad {

namespace {

constexpr float scaleSeconds = 0.5f;
constexpr float fadeSeconds = 0.5f;

}  // namespace

void TrophyRoadPointerUI::Describe(Type<TrophyRoadPointerUI>& type) {
    type.Field("trophyRoadSO", &TrophyRoadPointerUI::trophyRoadSO);
    type.Field("medalsAmountText", &TrophyRoadPointerUI::medalsAmountText);
    type.Field("avatarMedalsAmountText", &TrophyRoadPointerUI::avatarMedalsAmountText);
    type.Field("background", &TrophyRoadPointerUI::background);
    type.Field("backgroundWrappingTextPadding", &TrophyRoadPointerUI::backgroundWrappingTextPadding);
    type.Field("showingTextTime", &TrophyRoadPointerUI::showingTextTime);
    type.Field("anchor", &TrophyRoadPointerUI::anchor);
}

void TrophyRoadPointerUI::OnWake() {
    if (background) {
        defaultBackgroundSize = background->Size();
    }
    // At scale zero the marker cannot be seen until Show scales it up.
    GetTransform()->SetLocalScale(Vector3(0));
}

void TrophyRoadPointerUI::OnStart() {
    RefreshMedalsTexts();
}

void TrophyRoadPointerUI::RefreshMedalsTexts() {
    const std::string medals = trophyRoadSO ? FormatNumber(trophyRoadSO->CurrentMedals()) : "0";
    for (const Ref<TextGraphic>& text : {medalsAmountText, avatarMedalsAmountText}) {
        if (text) {
            text->SetText(medals);
        }
    }
}

void TrophyRoadPointerUI::OnFrame() {
    // Zero or less means that no countdown is running, so the hiding below happens once, on the
    // frame in which the time runs out.
    if (showTimer <= 0) {
        return;
    }
    showTimer -= Time::Delta();
    if (showTimer <= 0) {
        HideMedalsAmount();
    }
}

void TrophyRoadPointerUI::OnLateFrame() {
    if (anchor) {
        GetTransform()->SetPosition(anchor->Position());
    }
}

void TrophyRoadPointerUI::Show(bool withAmount) {
    // The medals change between openings of the road, and the bubble tells the present count.
    RefreshMedalsTexts();
    const Listener<> then =
        withAmount ? Listener<>(this, &TrophyRoadPointerUI::ShowMedalsAmount) : Listener<>(nullptr);
    ExtensionMethods::ScaleUp(GetTransform(), scaleSeconds, then);
}

void TrophyRoadPointerUI::Hide() {
    ExtensionMethods::ScaleDown(GetTransform(), scaleSeconds);
}

void TrophyRoadPointerUI::ShowMedalsAmount() {
    SetMedalsAmountVisible(true);
    // Also reached while the amount is already showing: the call above then returns early, but the
    // time starts over.
    showTimer = showingTextTime;
}

void TrophyRoadPointerUI::HideMedalsAmount() {
    SetMedalsAmountVisible(false);
}

void TrophyRoadPointerUI::SetMedalsAmountVisible(bool isVisible) {
    if (isVisible == isShowing || !medalsAmountText) {
        return;
    }
    const Ref<RectTransform> text = medalsAmountText->GetRectTransform();
    if (isVisible) {
        // Measured at each opening to fit the present text: a padding of 20, a text at x 40 and a
        // text width of 100 give 160. Fading out reuses the last measured size.
        extendedBackgroundSize = {backgroundWrappingTextPadding + text->AnchoredPosition().x + text->Size().x,
                                  defaultBackgroundSize.y};
    }
    const float end = isVisible ? 1.0f : 0.0f;
    // One value drives both alpha and size, from 0 to 1 to show and from 1 to 0 to hide. Between
    // widths of 80 and 160, an alpha of 0.5 gives 120.
    Tweens::Between(medalsAmountText, 1 - end, end, fadeSeconds, [this](float alpha) {
        medalsAmountText->SetAlpha(alpha);
        if (background) {
            const Vector2 size = Lerp(defaultBackgroundSize, extendedBackgroundSize, Clamp01(alpha));
            background->SetSize(Axis::Horizontal, size.x);
            background->SetSize(Axis::Vertical, size.y);
        }
    });
    isShowing = isVisible;
}

}  // namespace VantorGames::PvP::TrophyRoad
