/*
 * Keeps unlocked items under their display names and answers, once per recorded name, whether a
 * card is the first of a new item. It also gives the place where such a card or an ordinary one
 * shows.
 */
#include "meta/unpack/NewItemRecord.h"

#include "meta/gacha/GachaCard_GachaItem.h"
#include "meta/gacha/GachaItemSO.h"
#include "meta/items/NameItemModule.h"

using namespace Engine;
using GachaSystem::Core::GachaCard;
using GachaSystem::Core::GachaCard_GachaItem;

namespace VantorGames::UnpackAnimation {

namespace {

/// Canvas units above the middle at which an ordinary card shows, below the opened bag.
constexpr float ordinaryCardHeight = 375;

}  // namespace

Ref<GachaItemSO> NewItemRecord::ItemOf(const GachaCard& card) {
    const auto* itemCard = dynamic_cast<const GachaCard_GachaItem*>(&card);
    return itemCard ? Ref<GachaItemSO>(itemCard->GachaItemSO()) : nullptr;
}

Vector2 NewItemRecord::CardTargetPosition(bool isNewItem) {
    return isNewItem ? Vector2(0, 0) : Vector2(0, ordinaryCardHeight);
}

void NewItemRecord::Record(const Payload& eventData) {
    const Ref<ItemSO> item = eventData.TryGet<ItemSO>(1);
    const auto name = item ? item->GetModule<NameItemModule>() : nullptr;
    if (name) {
        // A name already present keeps its first entry, so two unlocks of one name still make just
        // one card new.
        items.try_emplace(name->DisplayName(), item);
    }
}

bool NewItemRecord::TakeNewItemCard(const GachaCard& card) {
    const Ref<GachaItemSO> item = ItemOf(card);
    if (!item) {
        return false;
    }
    const auto name = item->GetModule<NameItemModule>();
    // The number of erased entries is the answer: 1 for the first card of a recorded item, 0 for
    // the next.
    return items.erase(name ? name->DisplayName() : std::string()) > 0;
}

}  // namespace VantorGames::UnpackAnimation
