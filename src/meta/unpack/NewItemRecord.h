#pragma once

#include <map>
#include <string>

#include "engine/base/Vector.h"
#include "engine/object/Payload.h"
#include "engine/object/Ref.h"

class GachaItemSO;
class ItemSO;

namespace GachaSystem::Core {
class GachaCard;
}

namespace VantorGames::UnpackAnimation {

/// The items that an opening has unlocked, by display name, each until its first card has come out. A card
/// state keeps one of its own, so that a card counts as new in every state that asks.
class NewItemRecord {
public:
    /// The item of an item card; none for any other card.
    static Engine::Ref<GachaItemSO> ItemOf(const GachaSystem::Core::GachaCard& card);
    /// Where a card shows on the opening's canvas: under the bag, or in the middle for a new item's card.
    static Engine::Vector2 CardTargetPosition(bool isNewItem);

    /// [manager, item], as ItemManagementEventCode::OnItemUnlocked carries them. An item without a name
    /// module is left out, and a name is recorded once.
    void Record(const Engine::Payload& eventData);
    void Clear() { items.clear(); }
    /// Whether the card's item is recorded; if so, it is taken off, so that later cards of it are ordinary.
    bool TakeNewItemCard(const GachaSystem::Core::GachaCard& card);

private:
    std::map<std::string, Engine::Ref<ItemSO>> items;
};

}  // namespace VantorGames::UnpackAnimation
