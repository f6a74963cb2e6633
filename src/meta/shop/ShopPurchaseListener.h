#pragma once

#include "engine/object/Payload.h"
#include "engine/scene/Component.h"

class CurrencyBuyButton;
class CurrencyProductSO;

/// Hands the player what a currency product gives, in the frame in which its price is paid: its currencies
/// fly from the button to the bars, its counters go up and its packs open. A purchase refused for want of
/// coins opens the exchange for the coins missing, and goes ahead once they are bought.
class ShopPurchaseListener : public Engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// [the buy button], as the bus brings it when a purchase completes.
    void HandlePurchaseCompleted(const Engine::Payload& parameters);
    /// [the buy button], as the bus brings it when a purchase is refused.
    void HandleUnaffordablePurchase(const Engine::Payload& parameters);

    static void GrantCurrencies(const CurrencyBuyButton& button, const CurrencyProductSO& product);
    static void GrantCounters(const CurrencyProductSO& product);
    static void GrantItems(const CurrencyBuyButton& button, const CurrencyProductSO& product);
};
