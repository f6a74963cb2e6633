/*
 * Listens for completed purchases while enabled, and marks the product of the button that the
 * event carries as purchased. CurrencyBuyButton reads that mark right after its event call
 * returns, so it has to be set within the handler, not in a later frame.
 */
#include "meta/shop/CurrencyProductPurchasingHandler.h"

#include "core/events/GameEventHandler.h"
#include "meta/shop/CurrencyBuyButton.h"
#include "shell/economy/EconomyEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

void CurrencyProductPurchasingHandler::OnEnable() {
    GameEventHandler::AddActionEvent(EconomyEventCode::OnPurchaseItemCompleted,
                                     {this, &CurrencyProductPurchasingHandler::OnProcessPurchase});
}

void CurrencyProductPurchasingHandler::OnDisable() {
    GameEventHandler::RemoveActionEvent(EconomyEventCode::OnPurchaseItemCompleted,
                                        {this, &CurrencyProductPurchasingHandler::OnProcessPurchase});
}

void CurrencyProductPurchasingHandler::OnProcessPurchase(const Payload& parameters) {
    currencyBuyButton = parameters.TryGet<CurrencyBuyButton>(0);
    currencyBuyButton->GetShopProductSO()->SetIsPurchased(true);
}
