#pragma once

#include "core/data/VariableReference.h"
#include "core/gui/ComposeCanvasElementVisibilityController.h"
#include "core/gui/TextAdapter.h"
#include "engine/object/EventList.h"
#include "engine/object/Listener.h"
#include "engine/object/Payload.h"
#include "engine/ui/controls/Button.h"
#include "shell/economy/ResourceLocationProvider.h"

/// The popup that sells the standard currency a player lacks for premium currency. Anything may open it
/// from the bus with the amount wanted, and may hear whether the trade happened; it closes after each try.
/// Each time it opens, `onAffordableChanged` tells the look whether the player has the premium price.
class CurrencyExchangePopupUI : public ComposeCanvasElementVisibilityController {
public:
    static void Describe(Engine::Type<CurrencyExchangePopupUI>& type);

    /// The premium price of that much standard currency, rounded up to a whole amount.
    virtual float CalcRequiredAmountOfPremiumCurrency(float exchangeAmountOfStandardCurrency) const;
    virtual void OnExchangeButtonClicked();
    virtual void OnHidePopup();
    /// [standard amount wanted (float), and optionally an Engine::Listener<bool> to answer]. An empty
    /// request is ignored.
    virtual void OnShowPopup(const Engine::Payload& parameters);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Button> m_ExchangeButton;
    /// Premium currency for one unit of standard currency.
    Engine::Ref<VariableReference<float>> m_ExchangeRatio;
    Quenloft::GUI::TextAdapter m_AmountOfStandardCurrencyText;
    Quenloft::GUI::TextAdapter m_AmountOfPremiumCurrencyText;
    /// What both currency changes are booked under.
    ResourceLocationProvider m_ResourceLocationProvider;
    Engine::EventList<bool> m_OnAffordableChanged;

    float m_ExchangeAmountOfStandardCurrency = 0;
    Engine::Listener<bool> m_ExchangeResponseCallback;
};
