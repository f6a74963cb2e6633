/*
 * Opens and closes the settings panel by tweening its transform's scale between 0 and 1, and
 * switches the dimmer of the current UIManager on and off along with it. Show and Hide both go
 * through ScaleTo, so either can cut the other short. Without a UIManager the panel still scales.
 */
#include "puzzle/ui/SettingPanelUI.h"

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/ui/UIManager.h"
#include "shell/haptics/HapticManager.h"

using namespace Engine;

namespace Carrowind {
namespace {

constexpr float scaleSeconds = 0.5f;

}  // namespace

void SettingPanelUI::Describe(Type<SettingPanelUI>& type) {
    type.Field("closeButton", &SettingPanelUI::closeButton);
    type.Operation("Show", &SettingPanelUI::Show);
    type.Operation("Hide", &SettingPanelUI::Hide);
}

void SettingPanelUI::OnWake() {
    closeButton->onClick.Add({this, &SettingPanelUI::Hide});
}

void SettingPanelUI::OnEnable() {
    // Zeroes the scale on the first enable alone; a later disable and enable leaves the panel's
    // scale as it was.
    if (!hasBeenEnabled) {
        hasBeenEnabled = true;
        GetTransform()->SetLocalScale(Vector3(0));
    }
}

void SettingPanelUI::Show() {
    HapticManager::TryPlayFlashHaptic(HapticTypes::LightImpact);
    if (const Ref<UIManager> screen = UIManager::Instance()) {
        screen->TurnOnCoverage();
    }
    ScaleTo(1, Ease::OutBack);
}

void SettingPanelUI::Hide() {
    HapticManager::TryPlayFlashHaptic(HapticTypes::LightImpact);
    if (const Ref<UIManager> screen = UIManager::Instance()) {
        screen->TurnOffCoverage();
    }
    ScaleTo(0, Ease::InBack);
}

void SettingPanelUI::ScaleTo(float scale, Ease ease) {
    // A Hide within half a second of a Show would otherwise leave two tweens pulling the same
    // scale, one to 1 and one to 0.
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), scale, scaleSeconds).SetEase(ease);
}

}  // namespace Carrowind
