/*
 * Routes the restart, next and settings requests to the level loop, the end panels, the settings
 * panel and the dimmer. Restart can come from the button on screen or from an event, and both
 * reach the same handler. OnWake claims the shared instance before it subscribes, and OnDestroy
 * gives up both, so one screen at a time answers the events.
 */
#include "puzzle/ui/UIManager.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/CommonCoroutine.h"
#include "engine/content/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/ui/EndGameUI.h"
#include "puzzle/ui/SettingPanelUI.h"
#include "shell/levelloop/CustomStateGameController.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

constexpr float coverageAlpha = 0.8f;
constexpr float coverageFadeSeconds = 0.5f;
/// Game time for which the restart on screen ignores taps after one, so that a double tap starts one level.
constexpr float restartCooldownSeconds = 0.5f;

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.Field("stateGameController", &UIManager::stateGameController);
    type.Field("restartButton", &UIManager::restartButton);
    type.Field("settingButton", &UIManager::settingButton);
    type.Field("coverage", &UIManager::coverage);
    type.Field("settingPanelUI", &UIManager::settingPanelUI);
    type.Field("endGameUI", &UIManager::endGameUI);
    type.Operation("HandleOnShowWinPanel", &UIManager::HandleOnShowWinPanel);
    type.Operation("HandleOnShowLosePanel", &UIManager::HandleOnShowLosePanel);
    type.Operation("TurnOnCoverage", &UIManager::TurnOnCoverage);
    type.Operation("TurnOffCoverage", &UIManager::TurnOffCoverage);
    type.Operation("HandleOnClickRestartButton", &UIManager::HandleOnClickRestartButton);
    type.Operation("HandleOnClickNextButton", &UIManager::HandleOnClickNextButton);
    type.Operation("HandleOnClickSettingButton", &UIManager::HandleOnClickSettingButton);
}

void UIManager::OnWake() {
    // A second screen destroys itself before it subscribes to anything; otherwise one restart
    // event would start the level twice.
    if (*instance && *instance != Ref<UIManager>(this)) {
        DestroyNow(GetObject());
        return;
    }
    *instance = this;

    GameEventHandler::AddActionEvent(UIEventCode::OnClickRestartButton,
                                     {this, &UIManager::HandleOnClickRestartButton});
    GameEventHandler::AddActionEvent(UIEventCode::OnClickNextButton,
                                     {this, &UIManager::HandleOnClickNextButton});
    if (restartButton) {
        restartButton->onClick.Add({this, &UIManager::HandleOnClickRestartButton});
    }
    if (settingButton) {
        settingButton->onClick.Add({this, &UIManager::HandleOnClickSettingButton});
    }
}

void UIManager::OnDestroy() {
    // A duplicate turned away in OnWake must not clear the instance that belongs to the surviving
    // screen. It has no subscriptions to remove either.
    if (*instance != Ref<UIManager>(this)) {
        return;
    }
    *instance = nullptr;
    GameEventHandler::RemoveActionEvent(UIEventCode::OnClickRestartButton,
                                        {this, &UIManager::HandleOnClickRestartButton});
    GameEventHandler::RemoveActionEvent(UIEventCode::OnClickNextButton,
                                        {this, &UIManager::HandleOnClickNextButton});
}

Ref<Canvas> UIManager::GetCanvas() const {
    return GetComponent<Canvas>();
}

void UIManager::HandleOnShowWinPanel() {
    TurnOnCoverage();
    endGameUI->ShowWinPanel();
}

void UIManager::HandleOnShowLosePanel() {
    TurnOnCoverage();
    endGameUI->ShowLosePanel();
}

void UIManager::TurnOnCoverage() {
    coverage->SetRaycastTarget(true);
    FadeCoverage(coverageAlpha);
}

void UIManager::TurnOffCoverage() {
    // Taps get through at once, although the dimmer stays visible for the half second of its fade.
    coverage->SetRaycastTarget(false);
    FadeCoverage(0);
}

void UIManager::FadeCoverage(float alpha) {
    // Turning the dimmer off during its fade in would otherwise leave two fades working on one
    // alpha.
    Tweens::Kill(coverage);
    Tweens::Fade(coverage, alpha, coverageFadeSeconds);
}

void UIManager::HandleOnClickRestartButton() {
    // Disabled before the level starts, so a second tap during the work below finds the button
    // already off.
    restartButton->SetInteractable(false);
    StartLevelLoop();
    endGameUI->HidePanels();
    // Hide is called whether or not the panel is open. On a closed panel it scales from 0 to 0 and
    // still asks for the haptic.
    settingPanelUI->Hide();
    // Hide has already turned the dimmer off through Instance(). The repeat replaces that fade
    // with an equal one, and keeps the dimmer's state independent of what the settings panel does.
    TurnOffCoverage();

    // A restart raised by the event is not held back by the disabled button, so an earlier
    // cooldown may still be running. If one came 0.4 seconds after a tap, the old timer would
    // enable the button 0.1 seconds later instead of after the full 0.5.
    restartCooldown.Stop();
    restartCooldown = StartRoutine(VantorGames::CommonCoroutine::Delay(
        restartCooldownSeconds, false, [this] { restartButton->SetInteractable(true); }));
}

// Leaves the restart button and the settings panel as they are, unlike a restart.
void UIManager::HandleOnClickNextButton() {
    StartLevelLoop();
    endGameUI->HidePanels();
    TurnOffCoverage();
}

void UIManager::HandleOnClickSettingButton() {
    settingPanelUI->Show();
}

void UIManager::StartLevelLoop() {
    // The achieved index moves only on a win, so after a loss or during play this replays the same level.
    if (stateGameController) {
        stateGameController->StartNextLevel();
    }
}

}  // namespace Carrowind
