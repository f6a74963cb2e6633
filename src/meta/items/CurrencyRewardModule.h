#pragma once

#include <memory>

#include "meta/items/RewardModule.h"
#include "shell/economy/CurrencyType.h"

class IResourceLocationProvider;

/// Grants an amount of one currency at once, with no flying icons.
class CurrencyRewardModule : public RewardModule {
public:
    static void Describe(Engine::Type<CurrencyRewardModule>& type);

    CurrencyType GetCurrencyType() const { return currencyType; }
    void SetCurrencyType(CurrencyType value) { currencyType = value; }
    int Amount() const { return amount; }
    void SetAmount(int value) { amount = value; }
    /// Where the grant is booked, set by the reward's owner before granting. Without one it is not reported.
    std::shared_ptr<IResourceLocationProvider> ResourceLocationProvider() const {
        return resourceLocationProvider;
    }
    void SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> value);

    /// Nothing without the currency manager.
    void GrantReward() override;

private:
    CurrencyType currencyType = CurrencyType::Standard;
    int amount = 0;
    std::shared_ptr<IResourceLocationProvider> resourceLocationProvider;
};
