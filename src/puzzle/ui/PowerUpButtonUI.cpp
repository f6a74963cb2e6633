/*
 * Takes a power-up from click to spent use in two halves joined by the event bus. A click passes
 * the lock check, buys a use if none is stored and raises OnClickPowerUpButton, which leaves the
 * stored count as it is. When OnUsePowerUp comes back with the same type, UpdateSO takes one off
 * and raises OnUpdatePowerUpUI, on which PowerUpUI has the buttons redrawn. The count is held by
 * powerUpSO, and the drawing reads it from there each time.
 */
#include "puzzle/ui/PowerUpButtonUI.h"

#include <string>

#include "core/events/GameEventHandler.h"
#include "core/gui/GrayscaleUI.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/ui/PowerUpSO.h"
#include "shell/economy/CurrencySO.h"
#include "shell/haptics/HapticManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

/// How dark a power-up that cannot be afforded is drawn.
constexpr float unaffordableShade = 0.7f;

}  // namespace

void PowerUpButtonUI::Describe(Type<PowerUpButtonUI>& type) {
    type.Field("grayscale", &PowerUpButtonUI::grayscale);
    type.Field("icon", &PowerUpButtonUI::icon);
    type.Field("powerUpButton", &PowerUpButtonUI::powerUpButton);
    type.Field("normalImage", &PowerUpButtonUI::normalImage);
    type.Field("lockedImage", &PowerUpButtonUI::lockedImage);
    type.Field("pricePanel", &PowerUpButtonUI::pricePanel);
    type.Field("amountPanel", &PowerUpButtonUI::amountPanel);
    type.Field("amountTxt", &PowerUpButtonUI::amountTxt);
    type.Field("priceTxt", &PowerUpButtonUI::priceTxt);
    type.Field("unlockedLevelTxt", &PowerUpButtonUI::unlockedLevelTxt);
    type.Field("currencySO", &PowerUpButtonUI::currencySO);
    type.Field("powerUpSO", &PowerUpButtonUI::powerUpSO);
    type.Operation("HandleButtonClicked", &PowerUpButtonUI::HandleButtonClicked);
    type.Operation("UsePowerUp", &PowerUpButtonUI::UsePowerUp);
    type.Operation("UpdateUI", &PowerUpButtonUI::UpdateUI);
}

void PowerUpButtonUI::OnWake() {
    amountTxt.SetText(std::to_string(powerUpSO->UsableTime()->GetValue()));
    // The price and the unlock level are written only here, while ShowAmount writes the count
    // again at later redraws.
    priceTxt.SetText(fmt::format("{}<sprite=0>", powerUpSO->Price()));
    unlockedLevelTxt.SetText(fmt::format("Lv.{}", powerUpSO->UnlockedLevelIndex()));

    powerUpButton->onClick.Add({this, &PowerUpButtonUI::HandleButtonClicked});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                     {this, &PowerUpButtonUI::HandleOnStartLevel});
    GameEventHandler::AddActionEvent(PowerUpEventCode::OnUsePowerUp, {this, &PowerUpButtonUI::UpdateSO});
}

void PowerUpButtonUI::OnDestroy() {
    if (powerUpButton) {
        powerUpButton->onClick.Remove({this, &PowerUpButtonUI::HandleButtonClicked});
    }
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                        {this, &PowerUpButtonUI::HandleOnStartLevel});
    GameEventHandler::RemoveActionEvent(PowerUpEventCode::OnUsePowerUp, {this, &PowerUpButtonUI::UpdateSO});
}

void PowerUpButtonUI::HandleOnStartLevel() {
    // The screen outlasts the levels: a level replaced during its stage change never switched the buttons
    // back on.
    powerUpButton->SetInteractable(true);
    UpdateUI();
}

void PowerUpButtonUI::HandleButtonClicked() {
    // The lock is checked here and not in UsePowerUp, so code that calls UsePowerUp directly goes
    // past it.
    if (!powerUpSO->IsUnlocked()) {
        return;
    }
    HapticManager::TryPlayFlashHaptic(HapticTypes::LightImpact);
    UsePowerUp();
}

void PowerUpButtonUI::UsePowerUp() {
    BuyIfNeededAndUse();
}

bool PowerUpButtonUI::BuyIfNeededAndUse() {
    const std::string typeName(EnumValue(powerUpSO->PowerUpType()).Name());
    // With 0 stored, the price is spent, AddPowerUp makes the count 1, and UpdateSO brings it back
    // to 0 once the use takes effect. With 2 stored nothing is bought and the count later falls to
    // 1. Without a currency, or when the spending fails, nothing is raised and the count stays as
    // it was.
    if (powerUpSO->UsableTime()->GetValue() <= 0) {
        if (!currencySO) {
            return false;
        }
        Log::Info("has currency so");
        if (!currencySO->Spend(static_cast<float>(powerUpSO->Price()), ResourceLocation::None, typeName,
                               true)) {
            Log::Info("Not enough money");
            return false;
        }
        Log::Info("Buy {}", typeName);
        powerUpSO->AddPowerUp();
    }

    Log::Info("Use {}", typeName);
    GameEventHandler::Invoke(UIEventCode::OnClickPowerUpButton, {powerUpSO->PowerUpType()});
    return true;
}

void PowerUpButtonUI::UpdateSO(const Payload& payload) {
    // Every power-up button hears this code, so each has to pick out its own type.
    if (!IsOwnType(payload)) {
        return;
    }
    const Ref<PPrefIntVariable> count = powerUpSO->UsableTime();
    // The check keeps the stored count from going below 0; the redraw is asked for either way, and
    // after the new count is set.
    if (count->GetValue() > 0) {
        count->SetValue(count->GetValue() - 1);
    }
    GameEventHandler::Invoke(UIEventCode::OnUpdatePowerUpUI);
}

bool PowerUpButtonUI::IsOwnType(const Payload& payload) const {
    // A payload whose first entry is missing or is no PowerUpType counts as another button's.
    const auto type = payload.TryGet<Carrowind::PowerUpType>(0);
    return type && *type == powerUpSO->PowerUpType();
}

void PowerUpButtonUI::UpdateUI() {
    // A locked button returns early, so its panels, picture and shade stay as they were.
    if (!powerUpSO->IsUnlocked()) {
        lockedImage->SetActive(true);
        unlockedLevelTxt.GetObject()->SetActive(true);
        return;
    }

    icon->SetSprite(powerUpSO->Icon());
    lockedImage->SetActive(false);
    normalImage->SetActive(true);
    if (powerUpSO->UsableTime()->GetValue() <= 0) {
        ShowPrice();
    } else {
        ShowAmount();
    }
}

void PowerUpButtonUI::ShowPrice() {
    amountPanel->SetActive(false);
    pricePanel->SetActive(true);
    // A button without a currency counts as unaffordable, in line with BuyIfNeededAndUse, which
    // refuses it.
    const bool affordable = currencySO && currencySO->IsAffordable(static_cast<float>(powerUpSO->Price()));
    Shade(!affordable, affordable ? 1 : unaffordableShade, affordable);
}

void PowerUpButtonUI::ShowAmount() {
    amountPanel->SetActive(true);
    amountTxt.SetText(std::to_string(powerUpSO->UsableTime()->GetValue()));
    pricePanel->SetActive(false);
    // A stored use costs nothing, so the button is clickable whatever the player can afford, and
    // the grey left by an earlier ShowPrice is undone.
    Shade(false, 1, true);
}

// The shade goes equally to red, green and blue with alpha kept at 1, so 0.7 darkens the icon and
// the normal picture without making them transparent.
void PowerUpButtonUI::Shade(bool grey, float shade, bool clickable) {
    grayscale->SetGrayscale(grey);
    const Color color{shade, shade, shade, 1};
    icon->SetColor(color);
    normalImage->GetComponent<Image>()->SetColor(color);
    GetComponent<CanvasGroup>()->SetInteractable(clickable);
}

}  // namespace Carrowind
