#pragma once

#include "puzzle/ui/PowerUpButtonUI.h"

namespace Carrowind {

/// The button of a power-up that waits for a second input once used, as the pick-up waits for a tap on a box.
/// A use arms it and shows the cancel picture; the next click cancels. It is disarmed when the power-up takes
/// effect, and an armed power-up is cancelled at a stage change and dropped when the level ends.
class HasCancelPowerUpButtonUI : public PowerUpButtonUI {
public:
    static void Describe(Engine::Type<HasCancelPowerUpButtonUI>& type);

    bool CanCancel() const { return canCancel; }

    void UsePowerUp() override;
    /// An armed power-up is given up, and CancelPowerUpEventCode::OnCancel tells whoever waits for it.
    void CancelPowerUp();
    /// On a use that has taken effect, [PowerUpType]: disarmed, with no cancel.
    void EnablePowerUp(const Engine::Payload& payload);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    /// Back to idle: the normal picture, and the next click uses.
    void Disarm();
    /// The level ended, or the power-up was given up elsewhere, with nothing left to tell.
    void HandleOnDropPowerUp();
    void HandleOnCancelledElsewhere(const Engine::Payload& payload);

    Engine::Ref<Engine::SceneObject> cancelImage;
    bool canCancel = false;  ///< Armed: used, and waiting for its second input.
};

}  // namespace Carrowind
