/*
 * Adds a whole amount to one currency, found by type through the manager. Whether a resource
 * location provider is set picks the logged or the unlogged call, so it must be in place before
 * GrantReward runs.
 */
#include "meta/items/CurrencyRewardModule.h"

#include "engine/content/Type.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

void CurrencyRewardModule::Describe(Type<CurrencyRewardModule>& type) {
    type.Base<RewardModule>();
    type.Field("currencyType", &CurrencyRewardModule::currencyType);
    type.Field("amount", &CurrencyRewardModule::amount);
}

void CurrencyRewardModule::SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> value) {
    resourceLocationProvider = std::move(value);
}

void CurrencyRewardModule::GrantReward() {
    const Ref<CurrencyManager> manager = CurrencyManager::Instance();
    if (!manager) {
        return;
    }
    const Ref<CurrencySO> currency = manager->GetCurrencySO(currencyType);
    // The currency works in floats, which hold whole numbers exactly up to 16,777,216; larger
    // amounts may be rounded.
    const auto granted = static_cast<float>(amount);
    if (!resourceLocationProvider) {
        currency->AcquireWithoutLogEvent(granted);
        return;
    }
    currency->Acquire(granted, resourceLocationProvider->GetLocation(), resourceLocationProvider->GetItemId(),
                      true);
}
