#pragma once

#include "engine/scene/Component.h"

namespace Carrowind {

class PowerUpButtonUI;

/// The row of the four power-up buttons, redrawn together after each use, since a purchase changes what the
/// others can afford.
class PowerUpUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PowerUpUI>& type);

    void HandleOnUpdateUI();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Engine::Ref<PowerUpButtonUI> refreshButton;
    Engine::Ref<PowerUpButtonUI> extraSlotButton;
    Engine::Ref<PowerUpButtonUI> pickUpButton;
    Engine::Ref<PowerUpButtonUI> dynamiteButton;
};

}  // namespace Carrowind
