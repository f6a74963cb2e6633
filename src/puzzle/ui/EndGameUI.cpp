/*
 * Shows and hides the win and lose panels by scaling them between 0 and 1. Each panel has a flag
 * that rises when it is asked for and falls as soon as it starts to shrink, so a panel on its way
 * out already counts as down. A button press hides its panel and then raises a code on the event
 * bus for whoever carries the level on. The scaling all passes through ScalePanel, which also
 * holds the pressed button off until its panel is gone.
 */
#include "puzzle/ui/EndGameUI.h"

#include "core/events/GameEventHandler.h"
#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/routines/Wait.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/controls/Button.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/level/WinReward.h"
#include "shell/audio/SoundManager.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/haptics/HapticManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace Carrowind {
namespace {

constexpr float panelSeconds = 0.5f;
constexpr float glowTurnSeconds = 5;  ///< For one whole turn.
constexpr int rewardFlashCount = 3;
constexpr float rewardFlashInterval = 0.05f;

}  // namespace

void EndGameUI::Describe(Type<EndGameUI>& type) {
    type.Field("winPanel", &EndGameUI::winPanel);
    type.Field("losePanel", &EndGameUI::losePanel);
    type.Field("glow", &EndGameUI::glow);
    type.Field("restartButton", &EndGameUI::restartButton);
    type.Field("nextButton", &EndGameUI::nextButton);
    type.Field("currencySpawnPosition", &EndGameUI::currencySpawnPosition);
    type.Field("currentLevelMaxStageAmount", &EndGameUI::currentLevelMaxStageAmount);
    type.Operation("ShowWinPanel", &EndGameUI::ShowWinPanel);
    type.Operation("ShowLosePanel", &EndGameUI::ShowLosePanel);
}

void EndGameUI::OnWake() {
    winPanel->SetLocalScale(Vector3(0));
    losePanel->SetLocalScale(Vector3(0));
    restartButton->onClick.Add({this, &EndGameUI::HandleRestartButtonClicked});
    nextButton->onClick.Add({this, &EndGameUI::HandleNextButtonClicked});
    GameEventHandler::AddActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                     {this, &EndGameUI::HandleLevelStart});
}

void EndGameUI::OnDestroy() {
    GameEventHandler::RemoveActionEvent(CW_LevelControllerEventCode::OnStartLevel,
                                        {this, &EndGameUI::HandleLevelStart});
}

// Each call grants levelWinReward and starts the flashes, so call it once for a win.
void EndGameUI::ShowWinPanel() {
    isWinPanelUp = true;
    TurnGlow();
    GrantWinReward();
    ScalePanel(winPanel, 1, Ease::OutBack);
    StartRoutine(CelebrateReward());
}

void EndGameUI::ShowLosePanel() {
    isLosePanelUp = true;
    ScalePanel(losePanel, 1, Ease::OutBack);
}

void EndGameUI::HandleRestartButtonClicked() {
    // The flag is down before the code goes out, so a handler that calls HidePanels finds nothing
    // left to hide here.
    HideLosePanel();
    GameEventHandler::Invoke(UIEventCode::OnClickRestartButton);
}

void EndGameUI::HandleNextButtonClicked() {
    HideWinPanel();
    GameEventHandler::Invoke(UIEventCode::OnClickNextButton);
}

void EndGameUI::HidePanels() {
    // A panel already shrinking keeps its own tween, so that its button stays off until it is gone.
    if (isWinPanelUp) {
        HideWinPanel();
    }
    if (isLosePanelUp) {
        HideLosePanel();
    }
}

void EndGameUI::HideWinPanel() {
    isWinPanelUp = false;
    // The turn is endless and would run on behind the hidden panel if it were not stopped.
    Tweens::Kill(glow);
    ScalePanel(winPanel, 0, Ease::InBack, nextButton);
}

void EndGameUI::HideLosePanel() {
    isLosePanelUp = false;
    ScalePanel(losePanel, 0, Ease::InBack, restartButton);
}

void EndGameUI::HandleLevelStart(const Payload& payload) {
    const std::optional<int> stages = payload.TryGet<int>(0);
    if (!stages) {
        // A start code without a stage count is logged and leaves 0 here, not the count of the
        // level before.
        Log::Error("Require max stage");
    }
    currentLevelMaxStageAmount = stages.value_or(0);
}

void EndGameUI::TurnGlow() {
    // Each turn starts again from where the glow stood when the panel opened, so that it never drifts.
    Tweens::Kill(glow);
    // With linear easing, 360 degrees over 5 seconds is a steady 72 degrees a second, so no
    // slowing shows where one turn meets the next.
    Tweens::RotateBy(glow, Vector3(0, 0, 360), glowTurnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::endless, LoopType::Restart);
}

void EndGameUI::GrantWinReward() {
    CurrencyManager::Instance()->AcquireWithAnimation(CurrencyType::Standard, levelWinReward,
                                                      ResourceLocation::None, "",
                                                      currencySpawnPosition->Position());
}

Routine EndGameUI::CelebrateReward() {
    for (int flash = 0; flash < rewardFlashCount; ++flash) {
        // The wait comes before each flash but the first, so three flashes need two waits of 0.05
        // seconds, about 0.1 seconds in all.
        if (flash > 0) {
            co_await Seconds(rewardFlashInterval);
        }
        HapticManager::TryPlayFlashHaptic(HapticTypes::MediumImpact);
        VantorGames::Template::SoundManager::TryPlaySFX(SFX::CollectCoin, 1);
    }
}

void EndGameUI::ScalePanel(Ref<Transform> panel, float to, Ease ease, Ref<Button> button) {
    // This has to come before the button is switched off below: finishing an earlier shrink runs
    // its completion, which switches the button on again.
    Tweens::Kill(panel, Completion::Complete);
    const Tween tween = Tweens::Scale(panel, to, panelSeconds).SetEase(ease);
    // Opening a panel passes no button and leaves its state alone; only a shrink turns one off
    // and, at its end, on.
    if (button) {
        button->SetInteractable(false);
        tween.OnComplete({this, [button] { button->SetInteractable(true); }});
    }
}

}  // namespace Carrowind
