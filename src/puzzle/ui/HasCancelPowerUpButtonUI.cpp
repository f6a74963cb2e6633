/*
 * Adds an armed state on top of the base button's click. Once a use has been asked for, canCancel,
 * the two pictures and an extra click listener change together in UsePowerUp, and Disarm changes
 * them back. A second click or a stage change goes through CancelPowerUp, which tells the bus; a
 * use that took effect, the end of the level or a cancel raised elsewhere only disarms.
 */
#include "puzzle/ui/HasCancelPowerUpButtonUI.h"

#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/ui/PowerUpSO.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Template::SoundManager;

namespace Carrowind {

void HasCancelPowerUpButtonUI::Describe(Type<HasCancelPowerUpButtonUI>& type) {
    type.Base<PowerUpButtonUI>();
    type.Field("cancelImage", &HasCancelPowerUpButtonUI::cancelImage);
    type.Operation("CancelPowerUp", &HasCancelPowerUpButtonUI::CancelPowerUp);
}

void HasCancelPowerUpButtonUI::OnWake() {
    // The base puts HandleButtonClicked on the click here, ahead of any later CancelPowerUp, and
    // UsePowerUp relies on that order.
    PowerUpButtonUI::OnWake();
    GameEventHandler::AddActionEvent(PowerUpEventCode::OnUsePowerUp,
                                     {this, &HasCancelPowerUpButtonUI::EnablePowerUp});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnUpdateStage,
                                     {this, &HasCancelPowerUpButtonUI::CancelPowerUp});
    // The screen outlasts the level: an armed power-up must not outlive the level it was armed in.
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnEndLevel,
                                     {this, &HasCancelPowerUpButtonUI::HandleOnDropPowerUp});
    GameEventHandler::AddActionEvent(CancelPowerUpEventCode::OnCancel,
                                     {this, &HasCancelPowerUpButtonUI::HandleOnCancelledElsewhere});
}

void HasCancelPowerUpButtonUI::OnDestroy() {
    PowerUpButtonUI::OnDestroy();
    GameEventHandler::RemoveActionEvent(PowerUpEventCode::OnUsePowerUp,
                                        {this, &HasCancelPowerUpButtonUI::EnablePowerUp});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnUpdateStage,
                                        {this, &HasCancelPowerUpButtonUI::CancelPowerUp});
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnEndLevel,
                                        {this, &HasCancelPowerUpButtonUI::HandleOnDropPowerUp});
    GameEventHandler::RemoveActionEvent(CancelPowerUpEventCode::OnCancel,
                                        {this, &HasCancelPowerUpButtonUI::HandleOnCancelledElsewhere});
    // Clearing the click also takes off a CancelPowerUp left by an armed state, along with any
    // other listener of that button.
    if (const Ref<Button> button = PowerUpButton()) {
        button->onClick.Clear();
    }
}

void HasCancelPowerUpButtonUI::UsePowerUp() {
    // The cancelling click reaches this method first, through HandleButtonClicked. It must do
    // nothing while armed, and leaves canCancel set for CancelPowerUp, which runs next.
    if (canCancel || !BuyIfNeededAndUse()) {
        return;
    }
    canCancel = true;
    normalImage->SetActive(false);
    cancelImage->SetActive(true);
    // Added during this click, so it first hears the next one, after the click's own handler.
    PowerUpButton()->onClick.Add({this, &HasCancelPowerUpButtonUI::CancelPowerUp});
}

// The stored count is left alone: with 0 stored, the arming click buys one, making 1, and that 1
// is still there after the cancel.
void HasCancelPowerUpButtonUI::CancelPowerUp() {
    if (!canCancel) {
        return;
    }
    SoundManager::TryPlaySFX(SFX::Tap, 1);
    // Disarmed before the code is raised, because this button listens to OnCancel too and would
    // otherwise disarm a second time.
    Disarm();
    GameEventHandler::Invoke(CancelPowerUpEventCode::OnCancel, {PowerUpSO()->PowerUpType()});
}

void HasCancelPowerUpButtonUI::EnablePowerUp(const Payload& payload) {
    if (IsOwnType(payload)) {
        Disarm();
    }
}

void HasCancelPowerUpButtonUI::HandleOnDropPowerUp() {
    if (canCancel) {
        Disarm();
    }
}

void HasCancelPowerUpButtonUI::HandleOnCancelledElsewhere(const Payload& payload) {
    if (canCancel && IsOwnType(payload)) {
        Disarm();
    }
}

void HasCancelPowerUpButtonUI::Disarm() {
    canCancel = false;
    normalImage->SetActive(true);
    cancelImage->SetActive(false);
    // If the listener stayed, the next arming click would go on to reach it and be cancelled at
    // once.
    PowerUpButton()->onClick.Remove({this, &HasCancelPowerUpButtonUI::CancelPowerUp});
}

}  // namespace Carrowind
