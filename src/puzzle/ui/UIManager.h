#pragma once

#include "engine/base/Static.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class CustomStateGameController;

namespace Engine {
class Button;
class Canvas;
class Image;
}  // namespace Engine

namespace Carrowind {

class EndGameUI;
class SettingPanelUI;

/// The screen over a level: it holds the dimmer, opens the end panels and the settings panel, and starts
/// the next level or the replay when the player asks for it. The screen outlasts the levels; the level
/// enables its canvas when it starts.
class UIManager : public Engine::Component {
public:
    static void Describe(Engine::Type<UIManager>& type);

    /// The first one woken; empty while there is none.
    static Engine::Ref<UIManager> Instance() { return *instance; }

    Engine::Ref<Engine::Canvas> GetCanvas() const;

    void HandleOnShowWinPanel();
    void HandleOnShowLosePanel();

    /// The dimmer takes every tap meant for what lies under it while it is on, even as it fades in.
    void TurnOnCoverage();
    void TurnOffCoverage();

    void HandleOnClickRestartButton();
    void HandleOnClickNextButton();
    void HandleOnClickSettingButton();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void FadeCoverage(float alpha);
    void StartLevelLoop();

    Engine::Ref<CustomStateGameController> stateGameController;
    Engine::Ref<Engine::Button> restartButton;  ///< The restart that stays on screen during play.
    Engine::Ref<Engine::Button> settingButton;
    Engine::Ref<Engine::Image> coverage;
    Engine::Ref<SettingPanelUI> settingPanelUI;
    Engine::Ref<EndGameUI> endGameUI;

    Engine::RoutineHandle restartCooldown;

    static inline Engine::Static<Engine::Ref<UIManager>> instance;
};

}  // namespace Carrowind
