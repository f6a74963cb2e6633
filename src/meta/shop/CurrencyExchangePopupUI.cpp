/*
 * Trades premium currency for standard currency in a popup driven by the event bus. The show event
 * brings the amount wanted and an optional callback, and both stay in fields until the button is
 * pressed. The press works out the price again, makes or refuses the trade, answers the callback
 * and sends the hide event. The bus subscriptions last from waking to destruction, not from show
 * to hide, because the popup has to hear the show event while it is hidden.
 */
#include "meta/shop/CurrencyExchangePopupUI.h"

#include <cmath>

#include "core/events/GameEventHandler.h"
#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/content/Type.h"
#include "shell/economy/CurrencyExchangePopupEventCode.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

void CurrencyExchangePopupUI::Describe(Type<CurrencyExchangePopupUI>& type) {
    type.Base<ComposeCanvasElementVisibilityController>();
    type.Field("exchangeButton", &CurrencyExchangePopupUI::m_ExchangeButton);
    type.Field("exchangeRatio", &CurrencyExchangePopupUI::m_ExchangeRatio);
    type.Field("amountOfStandardCurrencyText", &CurrencyExchangePopupUI::m_AmountOfStandardCurrencyText);
    type.Field("amountOfPremiumCurrencyText", &CurrencyExchangePopupUI::m_AmountOfPremiumCurrencyText);
    type.Field("resourceLocationProvider", &CurrencyExchangePopupUI::m_ResourceLocationProvider);
    type.Field("onAffordableChanged", &CurrencyExchangePopupUI::m_OnAffordableChanged);
    type.Operation("OnExchangeButtonClicked", &CurrencyExchangePopupUI::OnExchangeButtonClicked);
    type.Operation("OnHidePopup", &CurrencyExchangePopupUI::OnHidePopup);
}

void CurrencyExchangePopupUI::OnWake() {
    m_ExchangeButton->onClick.Add({this, &CurrencyExchangePopupUI::OnExchangeButtonClicked});
    GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI,
                                     {this, &CurrencyExchangePopupUI::OnShowPopup});
    GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI,
                                     {this, &CurrencyExchangePopupUI::OnHidePopup});
}

void CurrencyExchangePopupUI::OnDestroy() {
    // Unlike on waking, the button is checked first, as it may already be gone when the popup is
    // destroyed.
    if (m_ExchangeButton) {
        m_ExchangeButton->onClick.Remove({this, &CurrencyExchangePopupUI::OnExchangeButtonClicked});
    }
    GameEventHandler::RemoveActionEvent(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI,
                                        {this, &CurrencyExchangePopupUI::OnShowPopup});
    GameEventHandler::RemoveActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI,
                                        {this, &CurrencyExchangePopupUI::OnHidePopup});
}

float CurrencyExchangePopupUI::CalcRequiredAmountOfPremiumCurrency(
    float exchangeAmountOfStandardCurrency) const {
    // A started premium unit is charged whole: at a ratio of 0.25, 10 standard units come to 2.5
    // and cost 3.
    return std::ceil(m_ExchangeRatio->GetValue() * exchangeAmountOfStandardCurrency);
}

void CurrencyExchangePopupUI::OnShowPopup(const Payload& parameters) {
    if (parameters.IsEmpty()) {
        return;
    }
    m_ExchangeAmountOfStandardCurrency = parameters[0].Get<float>();
    // Replaced at each opening, so that a request without a callback does not answer the one
    // before it.
    m_ExchangeResponseCallback = parameters.TryGet<Listener<bool>>(1).value_or(nullptr);

    m_AmountOfStandardCurrencyText.FillPlaceholder(
        ExtensionMethods::ToRoundedText(m_ExchangeAmountOfStandardCurrency));
    const float required = CalcRequiredAmountOfPremiumCurrency(m_ExchangeAmountOfStandardCurrency);
    m_AmountOfPremiumCurrencyText.FillPlaceholder(ExtensionMethods::ToRoundedText(required));
    // The trade button looks out of reach, as a price in the shop does, when the gems are short.
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    const Ref<CurrencySO> premium = manager ? manager->GetCurrencySO(CurrencyType::Premium) : nullptr;
    // Without a manager or a premium currency the price counts as out of reach. This only informs
    // the look, and the press tests the balance for itself.
    m_OnAffordableChanged.Invoke(premium && required <= premium->GetValue());
    // Comes last, so that the texts and the affordable look are set before the popup appears.
    Show();
}

void CurrencyExchangePopupUI::OnExchangeButtonClicked() {
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    const Ref<CurrencySO> premium = manager->GetCurrencySO(CurrencyType::Premium);
    const Ref<CurrencySO> standard = manager->GetCurrencySO(CurrencyType::Standard);
    const float required = CalcRequiredAmountOfPremiumCurrency(m_ExchangeAmountOfStandardCurrency);

    const ResourceLocation location = m_ResourceLocationProvider.GetLocation();
    const std::string itemId = m_ResourceLocationProvider.GetItemId();
    // Tested again because the balance may have changed since the popup opened. A balance equal to
    // the price is enough.
    if (required <= premium->GetValue()) {
        premium->Spend(required, location, itemId, true);
        standard->Acquire(m_ExchangeAmountOfStandardCurrency, location, itemId, true);
        // Answered after both balances have changed, so the requester can use the new amount
        // straight away.
        m_ExchangeResponseCallback(true);
    } else {
        m_ExchangeResponseCallback(false);
    }
    // Sent after a refusal too. The popup closes through its own subscription to this event, and
    // other listeners hear of the closing as well.
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI, {});
}

void CurrencyExchangePopupUI::OnHidePopup() {
    Hide();
}
