#pragma once

#include <string>

#include "core/persistence/PPrefVariables.h"
#include "engine/object/CallbackList.h"
#include "engine/render/Sprite.h"
#include "shell/economy/CurrencyType.h"
#include "shell/economy/ResourceLocation.h"

/// One currency's balance, kept in the player's preferences, with the part of it that is still flying to the
/// bars as reward icons. What can be afforded is the whole stored balance, hidden part included.
class CurrencySO : public PPrefFloatVariable {
public:
    static void Describe(Engine::Type<CurrencySO>& type);

    CurrencyType GetCurrencyType() const { return currencyType; }
    Engine::Ref<Engine::Sprite> Icon() const { return icon; }
    Engine::Ref<Engine::Sprite> EmittedIcon() const { return emittedIcon; }
    const std::string& SpriteAssetID() const { return spriteAssetID; }

    /// Lives only while the game runs, and starts at 0.
    float HiddenValue() const { return hiddenValue; }
    /// Tells the listeners of OnHiddenValueChange even when the value is the same.
    void SetHiddenValue(float value);
    /// What the bars show: the balance less what is still flying.
    float ShowingValue() const { return GetValue() - hiddenValue; }
    /// The rich-text tag of the currency's picture, to follow a price or an amount.
    std::string TMPSprite() const { return "<sprite name=" + spriteAssetID + ">"; }

    virtual bool IsAffordable(float amount) const;
    virtual bool SpendWithoutLogEvent(float amount);
    /// Changes nothing and tells nobody when the balance is short. Returns whether it spent.
    virtual bool Spend(float amount, ResourceLocation location, const std::string& itemId, bool logEvent);
    virtual void AcquireWithoutLogEvent(float amount);
    /// The balance has no upper limit.
    virtual void Acquire(float amount, ResourceLocation location, const std::string& itemId, bool logEvent);

    Engine::CallbackList<> OnHiddenValueChange;

private:
    CurrencyType currencyType = CurrencyType::Standard;
    Engine::Ref<Engine::Sprite> icon;         ///< On the currency bars.
    Engine::Ref<Engine::Sprite> emittedIcon;  ///< On the flying reward icons.
    std::string spriteAssetID;                ///< The picture's name in the text sprite set.
    float hiddenValue = 0;
};
