/*
 * Sells a product for game currency. A press spends the price through the currency manager and
 * then sends one of two bus events that carry this button. CurrencyProductPurchasingHandler
 * answers the completed one by marking the product purchased, after which the button redraws
 * itself if the product reads as owned. Affordability is followed separately: a change in the
 * paying currency's balance leads to CheckButtonInteractive, which updates a flag and tells its
 * callback without blocking the press.
 */
#include "meta/shop/CurrencyBuyButton.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/LocHelper.h"
#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/EconomyEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

void CurrencyBuyButton::Describe(Type<CurrencyBuyButton>& type) {
    type.Base<ShopBuyButton>();
    type.Field("resourceLocation", &CurrencyBuyButton::resourceLocation);
}

Ref<CurrencyProductSO> CurrencyBuyButton::GetCurrencyProductSO() const {
    return GetShopProductSO().As<CurrencyProductSO>();
}

Ref<CurrencySO> CurrencyBuyButton::GetCurrencySO() const {
    const Ref<CurrencyProductSO> product = GetCurrencyProductSO();
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    return product && manager ? manager->GetCurrencySO(product->GetCurrencyType()) : nullptr;
}

void CurrencyBuyButton::SetIsInteractiable(bool value) {
    // While the button is locked the flag keeps its last value and no callback goes out, so a
    // balance change in that time is only picked up by a later check.
    if (IsLockBtn()) {
        return;
    }
    isInteractiable = value;
    onInteractiveChanged.Invoke(value);
}

void CurrencyBuyButton::SetupView() {
    ShopBuyButton::SetupView();

    const Ref<CurrencyProductSO> product = GetCurrencyProductSO();
    const DiscountableValueText& texts = PriceTxt();
    // Each of the three texts is optional, and only those that are present get filled.
    if (texts.valueText) {
        SetText(texts.valueText, PriceContent(*product));
    }
    if (texts.originalValueText) {
        SetText(texts.originalValueText, ExtensionMethods::ToRoundedText(product->OriginalPrice()));
    }
    if (texts.discountRateText) {
        SetDiscountRateText(texts.discountRateText, static_cast<float>(product->DiscountRate()));
    }
}

std::string CurrencyBuyButton::PriceContent(const CurrencyProductSO& product) {
    // Owned is tested before free, so a free product that has been taken reads as owned.
    if (product.IsPurchased()) {
        return LocHelper::TranslateTerm(ownedTerm);
    }
    if (product.Price() <= 0) {
        return LocHelper::TranslateTerm(LocTerm::RVButtonBehavior_Title_Free);
    }
    return WithCurrencyTag(product.Price(), product.GetCurrencyType());
}

void CurrencyBuyButton::OnButtonClicked() {
    const Ref<CurrencyProductSO> product = GetCurrencyProductSO();
    // Only a product that stays bought reads as purchased; paying for it again would buy nothing.
    if (product->IsPurchased()) {
        return;
    }
    // Halves go to the even neighbour: a price of 2.5 spends 2, and 3.5 spends 4.
    const float amount = RoundHalfEven(product->Price());
    const bool isSpent = CurrencyManager::Instance()->Spend(product->GetCurrencyType(), amount,
                                                            resourceLocation, product->ProductName());
    if (isSpent) {
        GameEventHandler::Invoke(EconomyEventCode::OnPurchaseItemCompleted, {Ref<CurrencyBuyButton>(this)});
    } else {
        GameEventHandler::Invoke(EconomyEventCode::OnPurchaseUnaffordableItem,
                                 {Ref<CurrencyBuyButton>(this)});
    }
    // Comes after the bus event, so that listeners here find the product already marked by the bus
    // handlers.
    OnPurchaseItem.Invoke(isSpent);
    // The purchase was marked while the bus told of it; the button shows it owned from now on.
    if (isSpent && product->IsPurchased()) {
        SetupView();
    }
}

void CurrencyBuyButton::SubscribeEvents() {
    ShopBuyButton::SubscribeEvents();
    // Without a product or a manager there is no currency to follow, and balance changes do not
    // reach this button.
    if (const Ref<CurrencySO> currency = GetCurrencySO()) {
        currency->onValueChanged.Add({this, &CurrencyBuyButton::HandleBalanceChanged});
    }
}

void CurrencyBuyButton::UnsubscribeEvents() {
    ShopBuyButton::UnsubscribeEvents();
    if (const Ref<CurrencySO> currency = GetCurrencySO()) {
        currency->onValueChanged.Remove({this, &CurrencyBuyButton::HandleBalanceChanged});
    }
}

void CurrencyBuyButton::CheckButtonInteractive() {
    const Ref<CurrencyProductSO> product = GetCurrencyProductSO();
    if (const Ref<CurrencyManager> manager = CurrencyManager::Instance()) {
        SetIsInteractiable(!product->IsPurchased() &&
                           manager->IsAffordable(product->GetCurrencyType(), product->Price()));
    }
}

void CurrencyBuyButton::HandleBalanceChanged(CurrencySO::Change /*change*/) {
    // The change itself is not used: the check asks the manager about the balance again.
    CheckButtonInteractive();
}
