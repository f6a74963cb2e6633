#pragma once

#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "puzzle/tutorials/BaseFTUE.h"

class FTUETextBox;

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Carrowind {

class PowerUpButtonUI;
class PowerUpSO;

/// The shape shared by the tutorials of the power-ups: on the level where one becomes available it gives the
/// player three uses, shows its words and an arrow bouncing beside that power-up's button, and keeps the
/// board locked until the player uses it. Which power-up it teaches comes from its asset; the kinds differ
/// only in the code that proves the use.
class PowerUpFTUE : public BaseFTUE {
public:
    static void Describe(Engine::Type<PowerUpFTUE>& type);

    void Init() override;
    void PassFTUE(const Engine::Payload& parameters) override;

    void HandleOnCheckPowerUp(const Engine::Payload& parameters);

    Engine::Ref<PowerUpButtonUI> FoundButton() const { return powerUpButtonUI; }

protected:
    void OnWake() override;
    void OnDestroy() override;

    /// The code raised when the power-up proves used, with its type as the payload.
    virtual Engine::EnumValue ProofCode() const = 0;

private:
    Engine::Routine FindButton();
    Engine::Routine ShowHint();
    void InstructionAnimation();
    void EndInstructionAnimation();

    Engine::Ref<Engine::RectTransform> arrow;
    Engine::Ref<PowerUpSO> powerUpSO;
    Engine::Ref<PowerUpButtonUI> powerUpButtonUI;
    Engine::Ref<FTUETextBox> textBox;
    Engine::TweenSequence sequence;
};

/// Passed once an extra dock slot has been added.
class ExtraSlotFTUE : public PowerUpFTUE {
public:
    static void Describe(Engine::Type<ExtraSlotFTUE>& type);

protected:
    Engine::EnumValue ProofCode() const override;
};

/// Passed once the tray has been dealt anew.
class RefreshFTUE : public PowerUpFTUE {
public:
    static void Describe(Engine::Type<RefreshFTUE>& type);

protected:
    Engine::EnumValue ProofCode() const override;
};

/// Passed as soon as the pick-up's button is pressed, before any box is picked.
class PickUpFTUE : public PowerUpFTUE {
public:
    static void Describe(Engine::Type<PickUpFTUE>& type);

protected:
    Engine::EnumValue ProofCode() const override;
};

}  // namespace Carrowind
