#pragma once

#include "engine/object/CallbackList.h"
#include "meta/shop/CurrencyProductSO.h"
#include "meta/shop/ShopBuyButton.h"
#include "shell/economy/CurrencySO.h"
#include "shell/economy/ResourceLocation.h"

/// Buys a currency product: a press spends its price and grants what the product gives in the same step,
/// and the bus hears whether it was bought or refused. The button stays pressable when the price is out of
/// reach, so that the refusal can be heard; `onInteractiveChanged` tells the look whether it can be afforded.
class CurrencyBuyButton : public ShopBuyButton {
public:
    static void Describe(Engine::Type<CurrencyBuyButton>& type);

    Engine::Ref<CurrencyProductSO> GetCurrencyProductSO() const;
    /// The currency that pays; none without a product or a currency manager.
    Engine::Ref<CurrencySO> GetCurrencySO() const;

    /// Whether the price was last found affordable.
    bool IsInteractiable() const override { return isInteractiable; }
    /// Only tells `onInteractiveChanged`, even when nothing changed.
    void SetIsInteractiable(bool value) override;

    void SetupView() override;
    /// Spends the price rounded to a whole amount, halves to even, and grants the contents. A product that
    /// is bought once and has been bought already is refused without a spend.
    void OnButtonClicked() override;

    /// True after a purchase, false after a refusal.
    Engine::CallbackList<bool> OnPurchaseItem;

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    /// Against the unrounded price. Without a currency manager it leaves things as they are.
    void CheckButtonInteractive() override;

private:
    void HandleBalanceChanged(CurrencySO::Change change);
    /// The currencies, items and counters that the product gives, booked where its price was.
    void GrantContents(const CurrencyProductSO& product) const;

    ResourceLocation resourceLocation = ResourceLocation::None;
    bool isInteractiable = true;
};
