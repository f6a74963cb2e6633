/*
 * Turns a blank item card into the card of one particular item. The item is held by the reward
 * module, and SetGachaItemSO copies its name, picture and rarity into the card's other modules.
 * Equality, hash and text all go by the item's internal name.
 */
#include "meta/gacha/GachaCard_GachaItem.h"

#include <functional>

#include "meta/gacha/GachaItemCardRewardModule.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/NameItemModule.h"
#include "meta/items/RarityItemModule.h"

using namespace Engine;

namespace GachaSystem::Core {

namespace {

/// The item's internal name, compared as plain text.
std::string KeyOf(const Ref<::GachaItemSO>& item) {
    return ItemSOHelper::GetInternalName(*item);
}

}  // namespace

Ref<::GachaItemSO> GachaCard_GachaItem::GachaItemSO() const {
    const auto reward = GetModule<GachaItemCardRewardModule>();
    return reward ? reward->GachaItemSO() : nullptr;
}

// The item must not be null, because the name, image and rarity steps read through it. Each step
// is skipped on its own when its module is absent.
void GachaCard_GachaItem::SetGachaItemSO(Ref<::GachaItemSO> item) {
    if (const auto reward = GetModule<GachaItemCardRewardModule>()) {
        reward->SetGachaItemSO(item);
    }
    if (const auto name = GetModule<NameItemModule>()) {
        name->SetDisplayName(ItemSOHelper::GetDisplayName(*item));
    }
    if (const auto image = GetModule<MonoImageItemModule>()) {
        image->SetThumbnailSprite(ItemSOHelper::GetThumbnailImage(*item));
    }
    if (const auto rarity = GetModule<RarityItemModule>()) {
        rarity->SetRarityType(ItemSOHelper::GetRarityType(*item));
    }
}

// Two different item objects with the same internal name make equal cards. A card without an item
// equals nothing, itself included.
bool GachaCard_GachaItem::Equals(const GachaCard& other) const {
    const auto own = GachaItemSO();
    const auto* card = dynamic_cast<const GachaCard_GachaItem*>(&other);
    if (!own || !card) {
        return false;
    }
    const auto theirs = card->GachaItemSO();
    return theirs && KeyOf(theirs) == KeyOf(own);
}

size_t GachaCard_GachaItem::GetHashCode() const {
    const auto item = GachaItemSO();
    // Cards without an item share one fixed hash; Equals still keeps them apart.
    return item ? std::hash<std::string>()(KeyOf(item)) : static_cast<size_t>(-1);
}

std::string GachaCard_GachaItem::ToString() const {
    const auto item = GachaItemSO();
    return "GachaItemCard_" + (item ? KeyOf(item) : std::string("Null"));
}

std::shared_ptr<GachaCard> GachaCard_GachaItem::Clone(const Payload& parameters) {
    auto copy = GachaCard::Clone(parameters);
    // The modules are filled only when slot 0 holds an item; otherwise the copy stays like its
    // source.
    if (const auto item = parameters.TryGet<::GachaItemSO>(0)) {
        static_cast<GachaCard_GachaItem&>(*copy).SetGachaItemSO(item);
    }
    return copy;
}

}  // namespace GachaSystem::Core
