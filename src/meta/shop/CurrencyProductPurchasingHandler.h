#pragma once

#include "engine/object/Payload.h"
#include "engine/scene/Component.h"

class CurrencyBuyButton;

/// Marks a currency product purchased once its buy button has spent the price.
class CurrencyProductPurchasingHandler : public Engine::Component {
public:
    /// [the buy button], as the bus brings it when a purchase completes.
    virtual void OnProcessPurchase(const Engine::Payload& parameters);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<CurrencyBuyButton> currencyBuyButton;  ///< The button of the latest purchase.
};
