/*
 * Finds the currency by its type through the manager's single instance and spends the authored
 * amount from it, using the call that logs no event. A missing manager ends the work quietly.
 */
#include "meta/items/CurrencyPunishmentModule.h"

#include "engine/content/Type.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

void CurrencyPunishmentModule::Describe(Type<CurrencyPunishmentModule>& type) {
    type.Base<PunishmentModule>();
    type.Field("amount", &CurrencyPunishmentModule::m_Amount);
    type.Field("currencyType", &CurrencyPunishmentModule::m_CurrencyType);
}

void CurrencyPunishmentModule::TakePunishment() {
    if (const Ref<CurrencyManager> manager = CurrencyManager::Instance()) {
        manager->GetCurrencySO(m_CurrencyType)->SpendWithoutLogEvent(m_Amount);
    }
}
