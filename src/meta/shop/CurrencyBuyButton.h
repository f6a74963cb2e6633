#pragma once

#include <string>
#include <string_view>

#include "engine/object/CallbackList.h"
#include "meta/shop/CurrencyProductSO.h"
#include "meta/shop/ShopBuyButton.h"
#include "shell/economy/CurrencySO.h"
#include "shell/economy/ResourceLocation.h"

/// Buys a currency product: a press spends its price, and the bus hears whether it was bought or refused.
/// It grants nothing itself. The button stays pressable when the price is out of reach, so that the refusal
/// can be heard; `onInteractiveChanged` tells the look whether it can be afforded. A product that stays
/// bought shows as owned once it is, and a press on it then does nothing.
class CurrencyBuyButton : public ShopBuyButton {
public:
    static void Describe(Engine::Type<CurrencyBuyButton>& type);

    Engine::Ref<CurrencyProductSO> GetCurrencyProductSO() const;
    /// The currency that pays; none without a product or a currency manager.
    Engine::Ref<CurrencySO> GetCurrencySO() const;
    /// What a spend here is booked under.
    ResourceLocation GetResourceLocation() const { return resourceLocation; }

    /// Whether the price was last found affordable.
    bool IsInteractiable() const override { return isInteractiable; }
    /// Only tells `onInteractiveChanged`, even when nothing changed.
    void SetIsInteractiable(bool value) override;

    /// An owned product's price reads as the term Shop_Owned.
    void SetupView() override;
    /// Spends the price rounded to a whole amount, halves to even; nothing for an owned product.
    void OnButtonClicked() override;

    /// True after a purchase, false after a refusal.
    Engine::CallbackList<bool> OnPurchaseItem;

protected:
    void SubscribeEvents() override;
    void UnsubscribeEvents() override;
    /// Against the unrounded price; an owned product is never affordable. Without a currency manager it
    /// leaves things as they are.
    void CheckButtonInteractive() override;

private:
    /// What an owned product shows in place of its price.
    static constexpr std::string_view ownedTerm = "Shop_Owned";

    /// Owned, free, or the price with the paying currency's picture.
    static std::string PriceContent(const CurrencyProductSO& product);
    void HandleBalanceChanged(CurrencySO::Change change);

    ResourceLocation resourceLocation = ResourceLocation::None;
    bool isInteractiable = true;
};
