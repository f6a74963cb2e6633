#pragma once

#include <memory>
#include <string>
#include <vector>

#include "meta/gacha/GachaCard.h"
#include "shell/economy/CurrencyType.h"

class IResourceLocationProvider;

namespace GachaSystem::Core {

/// A card that grants an amount of one currency. The amount and the currency live in its currency reward
/// module; the card's own map gives each currency its picture.
class GachaCard_Currency : public GachaCard {
public:
    struct CurrencyTypeMap {
        static void Describe(Engine::Type<CurrencyTypeMap>& type);

        ::CurrencyType currencyType = ::CurrencyType::Standard;
        Engine::Ref<Engine::Sprite> thumbnail;
        /// What a card of this currency is called; the template's own name when empty.
        std::string displayName;
    };

    static void Describe(Engine::Type<GachaCard_Currency>& type);

    // Without a currency reward module the getters answer 0 and Standard, and the setters do nothing.
    virtual int Amount() const;
    virtual void SetAmount(int value);
    virtual ::CurrencyType CurrencyType() const;
    /// Also shows the currency's picture, when the map has one for it.
    virtual void SetCurrencyType(::CurrencyType value);
    /// Where granting the card books the currency.
    virtual void SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> value);

    const std::vector<CurrencyTypeMap>& CurrencyTypeMapping() const { return currencyTypeMapping; }

    /// Currency cards of one currency are equal, whatever their amounts.
    bool Equals(const GachaCard& other) const override;
    size_t GetHashCode() const override;
    std::string ToString() const override;

    /// A copy with the amount of `parameters[0]` (an int), the currency of `parameters[1]` and the booking
    /// place of `parameters[2]`, each when present and of its type.
    std::shared_ptr<GachaCard> Clone(const Engine::Payload& parameters) override;

private:
    std::vector<CurrencyTypeMap> currencyTypeMapping;
};

}  // namespace GachaSystem::Core
