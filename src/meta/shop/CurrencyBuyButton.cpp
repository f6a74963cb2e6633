#include "meta/shop/CurrencyBuyButton.h"

#include "core/events/GameEventHandler.h"
#include "core/helpers/LocHelper.h"
#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "meta/items/CardItemModule.h"
#include "meta/items/ItemSOHelper.h"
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
    if (texts.valueText) {
        SetText(texts.valueText, product->Price() <= 0
                                     ? LocHelper::TranslateTerm(LocTerm::RVButtonBehavior_Title_Free)
                                     : WithCurrencyTag(product->Price(), product->GetCurrencyType()));
    }
    if (texts.originalValueText) {
        SetText(texts.originalValueText, ExtensionMethods::ToRoundedText(product->OriginalPrice()));
    }
    if (texts.discountRateText) {
        SetDiscountRateText(texts.discountRateText, static_cast<float>(product->DiscountRate()));
    }
}

void CurrencyBuyButton::OnButtonClicked() {
    const Ref<CurrencyProductSO> product = GetCurrencyProductSO();
    if (product->IsPurchased()) {
        // A consumable never reads as purchased; any other kind is the player's once bought, and is not
        // paid for again.
        OnPurchaseItem.Invoke(false);
        return;
    }

    const float amount = RoundHalfEven(product->Price());
    const bool isSpent = CurrencyManager::Instance()->Spend(product->GetCurrencyType(), amount,
                                                            resourceLocation, product->ProductName());
    if (isSpent) {
        // Granted with the payment, so that both are stored together and no listener can grant it again.
        GrantContents(*product);
        GameEventHandler::Invoke(EconomyEventCode::OnPurchaseItemCompleted, {Ref<CurrencyBuyButton>(this)});
    } else {
        GameEventHandler::Invoke(EconomyEventCode::OnPurchaseUnaffordableItem,
                                 {Ref<CurrencyBuyButton>(this)});
    }
    OnPurchaseItem.Invoke(isSpent);
}

void CurrencyBuyButton::GrantContents(const CurrencyProductSO& product) const {
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    for (const auto& [type, amount] : product.CurrencyItems()) {
        manager->Acquire(type, amount.value, resourceLocation, product.ProductName());
    }

    // An item that collects cards gets that many, and unlocks when they meet its requirements, as a card
    // reward would; any other item is simply the player's from now on.
    for (const auto& [item, amount] : product.GeneralItems()) {
        if (item->GetModule<CardItemModule>()) {
            ItemSOHelper::UpdateNumOfCards(
                *item, ItemSOHelper::GetNumOfCards(*item) + RoundToInt(amount.value), true);
            ItemSOHelper::TryUnlockItem(*item, true, true);
        } else {
            ItemSOHelper::TryUnlockIgnoreRequirement(*item, true, true);
        }
    }

    for (const auto& [counter, amount] : product.ConsumableItems()) {
        counter->SetValue(counter->GetValue() + RoundToInt(amount.value));
    }
}

void CurrencyBuyButton::SubscribeEvents() {
    ShopBuyButton::SubscribeEvents();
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
        SetIsInteractiable(manager->IsAffordable(product->GetCurrencyType(), product->Price()));
    }
}

void CurrencyBuyButton::HandleBalanceChanged(CurrencySO::Change /*change*/) {
    CheckButtonInteractive();
}
