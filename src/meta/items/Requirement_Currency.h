#pragma once

#include <memory>

#include "engine/object/Ref.h"
#include "meta/items/Requirement.h"
#include "shell/economy/CurrencyType.h"

class CurrencySO;
class IResourceLocationProvider;

namespace Engine {
template <class T>
class Type;
}

/// Asks for an amount of one currency, and spends it. Needs the currency manager.
class Requirement_Currency : public Requirement {
public:
    static void Describe(Engine::Type<Requirement_Currency>& type);

    float RequiredAmountOfCurrency() const { return m_RequiredAmountOfCurrency; }
    void SetRequiredAmountOfCurrency(float value) { m_RequiredAmountOfCurrency = value; }
    CurrencyType GetCurrencyType() const { return m_CurrencyType; }
    void SetCurrencyType(CurrencyType value) { m_CurrencyType = value; }
    /// The balance, as it is now.
    float CurrentAmountOfCurrency() const;
    Engine::Ref<CurrencySO> GetCurrencySO() const;

    /// Where the spend is booked. Without one the spend is not reported.
    std::shared_ptr<IResourceLocationProvider> ResourceLocationProvider() const {
        return resourceLocationProvider;
    }
    void SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> value);

    bool IsMeetRequirement() const override;
    /// The currency spends nothing while the balance is short.
    void ExecuteRequirement() override;

private:
    float m_RequiredAmountOfCurrency = 0;
    CurrencyType m_CurrencyType = CurrencyType::Standard;
    std::shared_ptr<IResourceLocationProvider> resourceLocationProvider;
};
