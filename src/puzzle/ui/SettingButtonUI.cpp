/*
 * Draws a switch from a stored setting and turns that setting over on a click. The stored value is
 * changed first and the picture is then drawn from it.
 */
#include "puzzle/ui/SettingButtonUI.h"

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Type.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "shell/haptics/HapticManager.h"

using namespace Engine;

namespace Carrowind {
namespace {

constexpr float clickSlideSeconds = 0.5f;

}  // namespace

void SettingButtonUI::Describe(Type<SettingButtonUI>& type) {
    type.Field("toggleVariable", &SettingButtonUI::toggleVariable);
    type.Field("indicatorUI", &SettingButtonUI::indicatorUI);
    type.Field("onPosition", &SettingButtonUI::onPosition);
    type.Field("offPosition", &SettingButtonUI::offPosition);
    type.Field("button", &SettingButtonUI::button);
    type.Field("onColor", &SettingButtonUI::onColor);
    type.Field("offColor", &SettingButtonUI::offColor);
    type.Field("toggleBg", &SettingButtonUI::toggleBg);
    type.Operation("UpdateUI", &SettingButtonUI::UpdateUI);
    type.Operation("HandleButtonClicked", &SettingButtonUI::HandleButtonClicked);
}

void SettingButtonUI::OnWake() {
    button->onClick.Add({this, &SettingButtonUI::HandleButtonClicked});
}

void SettingButtonUI::OnEnable() {
    // Only the first enable draws, at once and without a slide. Code that changes the setting
    // other than by a click has to call UpdateUI itself.
    if (!hasBeenEnabled) {
        hasBeenEnabled = true;
        UpdateUI(0);
    }
}

void SettingButtonUI::UpdateUI(float duration) {
    // A slide still under way is dropped where it is, and the new one starts from there.
    tween.Kill();

    const bool isOn = toggleVariable->GetValue();
    // The track changes colour at once, even when the knob takes time to slide.
    toggleBg->SetColor(isOn ? onColor : offColor);
    const Vector2 target = (isOn ? onPosition : offPosition)->AnchoredPosition();
    if (duration == 0) {
        indicatorUI->SetAnchoredPosition(target);
    } else {
        tween = Tweens::AnchoredMove(indicatorUI, target, duration);
    }
}

void SettingButtonUI::HandleButtonClicked() {
    // UpdateUI reads the variable, so it has to be set first. A second click 0.2 seconds into a
    // slide sends the knob back from where it is, over a full 0.5 seconds.
    toggleVariable->SetValue(!toggleVariable->GetValue());
    UpdateUI(clickSlideSeconds);
    HapticManager::TryPlayFlashHaptic(HapticTypes::LightImpact);
}

}  // namespace Carrowind
