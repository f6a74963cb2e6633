#pragma once

#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "meta/gacha/GachaCard.h"

class GachaItemSO;

namespace GachaSystem::Core {

/// A card of a collectible item. Setting the item makes the card look like it: its name, its picture and
/// its rarity.
class GachaCard_GachaItem : public GachaCard {
public:
    /// None without an item card reward module.
    virtual Engine::Ref<::GachaItemSO> GachaItemSO() const;
    /// Gives the item to the reward module and copies its name, picture and rarity onto the card, each only
    /// where the card has the module for it.
    virtual void SetGachaItemSO(Engine::Ref<::GachaItemSO> item);

    /// Cards of one item are equal; a card without an item equals none.
    bool Equals(const GachaCard& other) const override;
    size_t GetHashCode() const override;
    std::string ToString() const override;

    /// A copy of the item of `parameters[0]`, when that is a gacha item.
    std::shared_ptr<GachaCard> Clone(const Engine::Payload& parameters) override;
};

}  // namespace GachaSystem::Core
