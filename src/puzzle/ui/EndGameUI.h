#pragma once

#include "engine/object/Payload.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace Engine {
class Button;
class Transform;
}  // namespace Engine

namespace Carrowind {

/// The panels at the end of a level: the win panel, which grants the level's coins under a turning glow and
/// leads on to the next level, and the lose panel, which offers a replay. Each stays hidden, at scale 0,
/// until it is asked for, and shrinks away again when its button is pressed.
class EndGameUI : public Engine::Component {
public:
    static void Describe(Engine::Type<EndGameUI>& type);

    void ShowWinPanel();
    void ShowLosePanel();

    void HandleRestartButtonClicked();
    void HandleNextButtonClicked();
    /// Shrinks whichever panel is still up, for a level that starts while one shows: the restart on screen
    /// can be reached once the settings panel has lifted the dimmer.
    void HidePanels();
    /// Takes the level's stage count from the start code.
    void HandleLevelStart(const Engine::Payload& payload);

    int CurrentLevelMaxStageAmount() const { return currentLevelMaxStageAmount; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void TurnGlow();
    void GrantWinReward();
    void HideWinPanel();
    void HideLosePanel();
    Engine::Routine CelebrateReward();
    /// Scales the panel, first finishing a scale still under way so that its button is given back.
    void ScalePanel(Engine::Ref<Engine::Transform> panel, float to, Engine::Ease ease,
                    Engine::Ref<Engine::Button> button = nullptr);

    Engine::Ref<Engine::Transform> winPanel;
    Engine::Ref<Engine::Transform> losePanel;
    Engine::Ref<Engine::Transform> glow;  ///< Turns behind the win panel while it shows.
    Engine::Ref<Engine::Button> restartButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::Transform> currencySpawnPosition;  ///< Where the reward's icons set off from.
    int currentLevelMaxStageAmount = 0;
    bool isWinPanelUp = false;
    bool isLosePanelUp = false;
};

}  // namespace Carrowind
