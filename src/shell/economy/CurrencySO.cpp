/*
 * Keeps one currency's stored balance and the hidden part that bars leave out. Spending and
 * earning each pass through one method that changes the balance first and then, if asked, sends an
 * event, so listeners of the event read the new balance.
 */
#include "shell/economy/CurrencySO.h"

#include "core/events/GameEventHandler.h"
#include "shell/economy/EconomyEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

void CurrencySO::Describe(Type<CurrencySO>& type) {
    type.Base<PPrefFloatVariable>();
    type.Field("currencyType", &CurrencySO::currencyType);
    type.Field("icon", &CurrencySO::icon);
    type.Field("emittedIcon", &CurrencySO::emittedIcon);
    type.Field("spriteAssetID", &CurrencySO::spriteAssetID);
    type.Property("HiddenValue", &CurrencySO::HiddenValue);
    type.Property("ShowingValue", &CurrencySO::ShowingValue);
    type.Property("TMPSprite", &CurrencySO::TMPSprite);
}

void CurrencySO::SetHiddenValue(float value) {
    hiddenValue = value;
    OnHiddenValueChange.Invoke();
}

bool CurrencySO::IsAffordable(float amount) const {
    return amount <= GetValue();
}

// With logging off, Spend reads neither the location nor the item id.
bool CurrencySO::SpendWithoutLogEvent(float amount) {
    return Spend(amount, ResourceLocation::None, "", false);
}

bool CurrencySO::Spend(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
    const float balance = GetValue();
    if (balance >= amount) {
        SetValue(balance - amount);
        if (logEvent) {
            GameEventHandler::Invoke(EconomyEventCode::ConsumeResource,
                                     {currencyType, amount, location, itemId});
        }
    }
    // Compares with the balance read before the change. After spending 60 of 100, the stored value
    // is 40, and checking against that would report a failure.
    return amount <= balance;
}

void CurrencySO::AcquireWithoutLogEvent(float amount) {
    Acquire(amount, ResourceLocation::None, "", false);
}

void CurrencySO::Acquire(float amount, ResourceLocation location, const std::string& itemId, bool logEvent) {
    SetValue(GetValue() + amount);
    if (logEvent) {
        GameEventHandler::Invoke(EconomyEventCode::AcquireResource, {currencyType, amount, location, itemId});
    }
}
