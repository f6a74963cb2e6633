#pragma once

#include "presentation/statemachine/StateSO.h"

namespace Engine {
class Camera;
class CanvasGroup;
class TextGraphic;
}  // namespace Engine

namespace VantorGames::UnpackAnimation {

class Bag;
class OpenPackAnimationSM;

/// Holds a landed bag with its name until the player taps to open it, or skips to the summary. The tap
/// prompt fades in after a while.
class WaitForOpenStateSO : public EditableStateMachine::StateSO {
public:
    static void Describe(Engine::Type<WaitForOpenStateSO>& type);

    void SetupState(const Engine::Payload& parameters) override;
    void StateEnable() override;
    void StateUpdate() override;
    /// Turns the camera to where it looks once the bag is open, and puts the texts and the skip button away.
    void StateDisable() override;

    virtual bool HasSetup() const;
    virtual bool IsAbleToSkip() const { return isAbleToSkip; }

private:
    void HidePrompt() const;

    bool isAbleToSkip = true;
    float delayToShowTapCTA = 0;          ///< Seconds of game time.
    float camRotateToEndRotDuration = 0;  ///< Seconds.
    float elapsedTime = 0;
    bool isCTAShowed = false;

    Engine::Ref<Engine::CanvasGroup> unpackCanvasGroup;
    Engine::Ref<OpenPackAnimationSM> controller;
    Engine::Ref<Bag> bagInstance;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::TextGraphic> tapToOpenCTAText;
};

}  // namespace VantorGames::UnpackAnimation
