/*
 * Reads and writes a currency card's amount, currency and booking place through its reward module,
 * which is looked up on each call. Clone copies the template and then applies the parameters
 * through the setters, so the picture and name change along with the currency. Grouping looks at
 * the currency alone.
 */
#include "meta/gacha/GachaCard_Currency.h"

#include <algorithm>
#include <functional>

#include "engine/content/Type.h"
#include "engine/render/Sprite.h"
#include "meta/items/CurrencyRewardModule.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/NameItemModule.h"
#include "shell/economy/ResourceLocation.h"

using namespace Engine;

namespace GachaSystem::Core {

void GachaCard_Currency::CurrencyTypeMap::Describe(Type<CurrencyTypeMap>& type) {
    type.Field("currencyType", &CurrencyTypeMap::currencyType);
    type.Field("thumbnail", &CurrencyTypeMap::thumbnail);
    type.Field("displayName", &CurrencyTypeMap::displayName);
}

void GachaCard_Currency::Describe(Type<GachaCard_Currency>& type) {
    type.Base<GachaCard>();
    type.Field("currencyTypeMapping", &GachaCard_Currency::currencyTypeMapping);
}

int GachaCard_Currency::Amount() const {
    const auto reward = GetModule<CurrencyRewardModule>();
    return reward ? reward->Amount() : 0;
}

void GachaCard_Currency::SetAmount(int value) {
    if (const auto reward = GetModule<CurrencyRewardModule>()) {
        reward->SetAmount(value);
    }
}

::CurrencyType GachaCard_Currency::CurrencyType() const {
    const auto reward = GetModule<CurrencyRewardModule>();
    return reward ? reward->GetCurrencyType() : ::CurrencyType::Standard;
}

// Without a reward module nothing changes, not even the picture or name. Otherwise the currency is
// set first, and picture and name follow separately, each only if its module and a map entry
// exist.
void GachaCard_Currency::SetCurrencyType(::CurrencyType value) {
    const auto reward = GetModule<CurrencyRewardModule>();
    if (!reward) {
        return;
    }

    reward->SetCurrencyType(value);
    const auto image = GetModule<MonoImageItemModule>();
    const auto entry = std::ranges::find(currencyTypeMapping, value, &CurrencyTypeMap::currencyType);
    if (image && entry != currencyTypeMapping.end()) {
        image->SetThumbnailSprite(entry->thumbnail);
    }
    // One template serves every currency: without its own name, a card of gems would be called as coins are.
    const auto name = GetModule<NameItemModule>();
    // An empty name in the entry leaves the card's present name in place.
    if (name && entry != currencyTypeMapping.end() && !entry->displayName.empty()) {
        name->SetDisplayName(entry->displayName);
    }
}

void GachaCard_Currency::SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> value) {
    if (const auto reward = GetModule<CurrencyRewardModule>()) {
        reward->SetResourceLocationProvider(std::move(value));
    }
}

// Amounts are left out on purpose of grouping: two cards of one currency with 50 and 200 count as
// two equal cards. The hash must ignore the amount too.
bool GachaCard_Currency::Equals(const GachaCard& other) const {
    const auto* currency = dynamic_cast<const GachaCard_Currency*>(&other);
    return currency && currency->CurrencyType() == CurrencyType();
}

size_t GachaCard_Currency::GetHashCode() const {
    return std::hash<int>()(static_cast<int>(CurrencyType()));
}

// The amount is part of the text, so equal cards can still print differently.
std::string GachaCard_Currency::ToString() const {
    return NameOf(CurrencyType()) + "Card" + std::to_string(Amount());
}

// Each slot is read by position and type on its own: an int in slot 0, a currency in slot 1, a
// provider in slot 2. A slot that is absent or of another type leaves the copied value as it was,
// so a lone amount keeps the template's currency.
std::shared_ptr<GachaCard> GachaCard_Currency::Clone(const Payload& parameters) {
    auto copy = GachaCard::Clone(parameters);
    auto& card = static_cast<GachaCard_Currency&>(*copy);
    if (const auto amount = parameters.TryGet<int>(0)) {
        card.SetAmount(*amount);
    }
    if (const auto currency = parameters.TryGet<::CurrencyType>(1)) {
        card.SetCurrencyType(*currency);
    }
    if (const auto provider = parameters.TryGet<IResourceLocationProvider>(2)) {
        card.SetResourceLocationProvider(provider.Share());
    }
    return copy;
}

}  // namespace GachaSystem::Core
