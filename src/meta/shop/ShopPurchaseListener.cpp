/*
 * Turns purchase events into rewards or into an offer to buy the missing coins. While enabled it
 * listens for two events, each carrying the buy button first, and reads the product from that
 * button. A completed purchase goes through the three Grant methods in turn; a refused one opens
 * the exchange popup, whose answer presses the same button again.
 */
#include "meta/shop/ShopPurchaseListener.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/events/GameEventHandler.h"
#include "engine/base/Numbers.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/Transform.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/shop/CurrencyBuyButton.h"
#include "meta/unpack/UnpackEventCode.h"
#include "shell/economy/CurrencyExchangePopupEventCode.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/EconomyEventCode.h"
#include "shell/economy/ResourceLocationProvider.h"

using namespace Engine;
using GachaSystem::Core::GachaPack;
using Quenloft::Events::GameEventHandler;

void ShopPurchaseListener::OnEnable() {
    GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseItemCompleted,
                                     {this, &ShopPurchaseListener::HandlePurchaseCompleted});
    GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseUnaffordableItem,
                                     {this, &ShopPurchaseListener::HandleUnaffordablePurchase});
}

// Removes exactly the event and handler pairs that OnEnable added, so enabling again does not make
// one purchase grant twice.
void ShopPurchaseListener::OnDisable() {
    GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseItemCompleted,
                                        {this, &ShopPurchaseListener::HandlePurchaseCompleted});
    GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseUnaffordableItem,
                                        {this, &ShopPurchaseListener::HandleUnaffordablePurchase});
}

// Without a buy button as the first parameter, or without a product on it, nothing is granted.
void ShopPurchaseListener::HandlePurchaseCompleted(const Payload& parameters) {
    const Ref<CurrencyBuyButton> button = parameters.TryGet<CurrencyBuyButton>(0);
    const Ref<CurrencyProductSO> product = button ? button->GetCurrencyProductSO() : nullptr;
    if (!product) {
        return;
    }
    GrantCurrencies(*button, *product);
    GrantCounters(*product);
    GrantItems(*button, *product);
}

// Only prices in standard currency lead to the exchange. With a price of 99.6 and 40.5 coins, the
// price rounds to 100, 59.5 are missing, and the popup asks for 60.
void ShopPurchaseListener::HandleUnaffordablePurchase(const Payload& parameters) {
    const Ref<CurrencyBuyButton> button = parameters.TryGet<CurrencyBuyButton>(0);
    const Ref<CurrencyProductSO> product = button ? button->GetCurrencyProductSO() : nullptr;
    const Ref<CurrencySO> coins = button ? button->GetCurrencySO() : nullptr;
    if (!product || !coins || product->GetCurrencyType() != CurrencyType::Standard) {
        return;
    }
    // The button spends the price rounded; the exchange sells whole coins.
    const float missing = std::ceil(RoundHalfEven(product->Price()) - coins->GetValue());
    // The balance may already cover the rounded price, which leaves nothing to exchange.
    if (missing <= 0) {
        return;
    }
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI,
                             {missing, Listener<bool>(button, [button](bool isExchanged) {
                                  // Pressing the button again sends the purchase through its usual
                                  // path instead of granting anything here; a declined exchange
                                  // ends without a purchase.
                                  if (isExchanged) {
                                      button->OnButtonClicked();
                                  }
                              })});
}

// Each currency starts from its own emit point. A missing entry and an entry with an empty
// reference both fall back to the button's position.
void ShopPurchaseListener::GrantCurrencies(const CurrencyBuyButton& button,
                                           const CurrencyProductSO& product) {
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    for (const auto& [type, amount] : product.CurrencyItems()) {
        Ref<RectTransform> emitPoint;
        const Ref<Transform> from = button.CurrencyEmitPoints().TryGetValue(type, emitPoint) && emitPoint
                                        ? Ref<Transform>(emitPoint)
                                        : button.GetTransform();
        manager->AcquireWithAnimation(type, amount.value, button.GetResourceLocation(), product.ProductName(),
                                      from->Position());
    }
}

// Adds to the stored counter, so what the player already had is kept; entries without a counter
// are skipped.
void ShopPurchaseListener::GrantCounters(const CurrencyProductSO& product) {
    for (const auto& [counter, amount] : product.ConsumableItems()) {
        if (counter) {
            counter->SetValue(counter->GetValue() + RoundToInt(amount.value));
        }
    }
}

void ShopPurchaseListener::GrantItems(const CurrencyBuyButton& button, const CurrencyProductSO& product) {
    std::vector<std::shared_ptr<GachaPack>> packs;
    for (const auto& [item, amount] : product.GeneralItems()) {
        if (!item) {
            continue;
        }
        const Ref<GachaPack> pack = item.As<GachaPack>();
        if (!pack) {
            // An item that is not a pack is unlocked once, whatever its amount.
            ItemSOHelper::TryUnlockIgnoreRequirement(*item, true, true);
            continue;
        }
        // An amount of 3 gives three separate copies, and zero or less gives none. Each copy gets
        // its own provider naming where it came from, which leaves the product's pack asset
        // untouched.
        for (int count = RoundToInt(amount.value); count > 0; --count) {
            const std::shared_ptr<GachaPack> copy = Instantiate(pack);
            copy->SetResourceLocationProvider(std::make_shared<ResourceLocationProvider>(
                button.GetResourceLocation(), product.ProductName()));
            packs.push_back(copy);
        }
    }
    // Packs from every item are gathered first and opened through one event, so a product with two
    // kinds of pack starts a single opening.
    if (!packs.empty()) {
        GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, {nullptr, packs, nullptr});
    }
}
