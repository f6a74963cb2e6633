#pragma once

#include "core/gui/TextAdapter.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"

class CurrencySO;
class GrayscaleUI;

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Carrowind {

class PowerUpSO;

/// One power-up's button over the level. It shows the lock and its level, the stored count, or the price when
/// none is stored; a click uses one, buying it first when none is left. The use is only asked for here: the
/// count drops when the part that carries it out reports that it has taken effect.
class PowerUpButtonUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PowerUpButtonUI>& type);

    Engine::Ref<Engine::Button> PowerUpButton() const { return powerUpButton; }
    Engine::Ref<Carrowind::PowerUpSO> PowerUpSO() const { return powerUpSO; }

    /// The click of its button: a locked button ignores it.
    void HandleButtonClicked();
    /// Buys one when none is stored and asks for the use on the bus.
    virtual void UsePowerUp();
    /// Redraws lock, picture, count or price, and whether it can be afforded.
    void UpdateUI();
    /// On a use that has taken effect, [PowerUpType]: one fewer stored.
    void UpdateSO(const Engine::Payload& payload);

protected:
    void OnWake() override;
    void OnDestroy() override;

    /// Asks for the use, after buying one when none is stored. False when it could not be paid for.
    bool BuyIfNeededAndUse();
    /// Whether the payload names this button's power-up.
    bool IsOwnType(const Engine::Payload& payload) const;

    Engine::Ref<Engine::SceneObject> normalImage;

private:
    /// Redraws, and takes taps again.
    void HandleOnStartLevel();
    void ShowPrice();
    void ShowAmount();
    void Shade(bool grey, float shade, bool clickable);

    Engine::Ref<GrayscaleUI> grayscale;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Button> powerUpButton;
    Engine::Ref<Engine::SceneObject> lockedImage;
    Engine::Ref<Engine::SceneObject> pricePanel;
    Engine::Ref<Engine::SceneObject> amountPanel;
    Quenloft::GUI::TextAdapter amountTxt;
    Quenloft::GUI::TextAdapter priceTxt;
    Quenloft::GUI::TextAdapter unlockedLevelTxt;
    Engine::Ref<CurrencySO> currencySO;  ///< What a use is bought with.
    Engine::Ref<Carrowind::PowerUpSO> powerUpSO;
};

}  // namespace Carrowind
