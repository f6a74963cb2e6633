#pragma once

#include "meta/items/RewardModule.h"
#include "shell/economy/CurrencyType.h"

/// Takes an amount of one currency, all of it or nothing.
class CurrencyPunishmentModule : public PunishmentModule {
public:
    static void Describe(Engine::Type<CurrencyPunishmentModule>& type);

    float Amount() const { return m_Amount; }
    void SetAmount(float value) { m_Amount = value; }
    CurrencyType GetCurrencyType() const { return m_CurrencyType; }
    void SetCurrencyType(CurrencyType value) { m_CurrencyType = value; }

    /// Unreported. Nothing without the currency manager, or while the balance is short.
    void TakePunishment() override;

private:
    float m_Amount = 0;
    CurrencyType m_CurrencyType = CurrencyType::Standard;
};
