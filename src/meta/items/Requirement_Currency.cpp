/*
 * Tests a currency balance against a required amount and spends that amount. The currency is
 * looked up through the manager on each call, so the test sees the present balance and the manager
 * must exist by then.
 */
#include "meta/items/Requirement_Currency.h"

#include "engine/content/Type.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

// The location provider is not registered here, so code has to set it before a spend can be
// reported.
void Requirement_Currency::Describe(Type<Requirement_Currency>& type) {
    type.Field("requiredAmountOfCurrency", &Requirement_Currency::m_RequiredAmountOfCurrency);
    type.Field("currencyType", &Requirement_Currency::m_CurrencyType);
}

float Requirement_Currency::CurrentAmountOfCurrency() const {
    return GetCurrencySO()->GetValue();
}

Ref<CurrencySO> Requirement_Currency::GetCurrencySO() const {
    return (*CurrencyManager::Instance())[m_CurrencyType];
}

void Requirement_Currency::SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> value) {
    resourceLocationProvider = std::move(value);
}

bool Requirement_Currency::IsMeetRequirement() const {
    // An exact balance is enough: 100 meets a requirement of 100.
    return CurrentAmountOfCurrency() >= m_RequiredAmountOfCurrency;
}

void Requirement_Currency::ExecuteRequirement() {
    if (!resourceLocationProvider) {
        GetCurrencySO()->SpendWithoutLogEvent(m_RequiredAmountOfCurrency);
        return;
    }
    GetCurrencySO()->Spend(m_RequiredAmountOfCurrency, resourceLocationProvider->GetLocation(),
                           resourceLocationProvider->GetItemId(), true);
}
