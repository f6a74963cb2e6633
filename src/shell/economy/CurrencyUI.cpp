/*
 * Keeps a currency bar's text in step with its asset. Changes of the balance and of the hidden
 * part both end in HandleAmountChanged, which reads the showing value afresh, so the order in
 * which they come does not matter.
 */
#include "shell/economy/CurrencyUI.h"

#include <algorithm>

#include "core/helpers/extensions/NumberExtensions.h"
#include "engine/ui/Image.h"

using namespace Engine;

void CurrencyUI::Describe(Type<CurrencyUI>& type) {
    type.Field("currencyManagerSO", &CurrencyUI::currencyManagerSO);
    type.Field("currencyText", &CurrencyUI::currencyText);
    type.Field("currencyIcon", &CurrencyUI::currencyIcon);
    type.Field("buyMoreBtn", &CurrencyUI::m_BuyMoreBtn);
    type.Field("isTextUpdateEnabled", &CurrencyUI::isTextUpdateEnabled);
    type.Property("ActualAmount", &CurrencyUI::ActualAmount);
    type.Property("DisplayedAmount", &CurrencyUI::DisplayedAmount);
    type.Operation("SetIsTextUpdateEnabled", &CurrencyUI::SetIsTextUpdateEnabled);
}

float CurrencyUI::ActualAmount() const {
    return currencyManagerSO->ShowingValue();
}

// Writes the text even while updates are on, but the next change of the currency then replaces it.
// A caller that counts up by itself should turn updates off first.
void CurrencyUI::SetDisplayedAmount(float value) {
    displayedAmount = std::max(value, 0.0f);
    UpdateText(displayedAmount);
}

void CurrencyUI::SetIsTextUpdateEnabled(bool value) {
    // Set before the refresh, which does nothing while the flag is off.
    isTextUpdateEnabled = value;
    if (value) {
        HandleAmountChanged();
    }
}

void CurrencyUI::OnWake() {
    if (currencyIcon) {
        if (const Ref<Image> image = currencyIcon->GetObject()->GetComponent<Image>()) {
            image->SetSprite(currencyManagerSO->Icon());
        }
    }
}

void CurrencyUI::OnEnable() {
    currencyManagerSO->onValueChanged.Add({this, &CurrencyUI::HandleAmountChanged});
    currencyManagerSO->OnHiddenValueChange.Add({this, &CurrencyUI::HandleAmountChanged});
    if (m_BuyMoreBtn) {
        m_BuyMoreBtn->onClick.Add({this, &CurrencyUI::HandleBuyMoreClicked});
    }
    // Changes made while the bar was disabled were not heard, so the text is read anew.
    HandleAmountChanged();
}

void CurrencyUI::OnDisable() {
    currencyManagerSO->onValueChanged.Remove({this, &CurrencyUI::HandleAmountChanged});
    currencyManagerSO->OnHiddenValueChange.Remove({this, &CurrencyUI::HandleAmountChanged});
    if (m_BuyMoreBtn) {
        m_BuyMoreBtn->onClick.Remove({this, &CurrencyUI::HandleBuyMoreClicked});
    }
}

void CurrencyUI::HandleAmountChanged() {
    if (isTextUpdateEnabled) {
        // The showing value drops below zero when flying currency is spent: with a balance of 100,
        // 80 of it hidden, spending 50 leaves 50 - 80 = -30, shown as 0.
        displayedAmount = std::max(ActualAmount(), 0.0f);
        UpdateText(displayedAmount);
    }
}

void CurrencyUI::HandleAmountChanged(CurrencySO::Change /*change*/) {
    HandleAmountChanged();
}

void CurrencyUI::UpdateText(float amount) {
    currencyText->SetText(ExtensionMethods::ToRoundedText(ExtensionMethods::RoundToInt(amount)));
}

void CurrencyUI::HandleBuyMoreClicked() {
    OnBuyMoreCurrencyBtnClicked.Invoke(currencyManagerSO->GetCurrencyType());
}
