/*
 * Attaches a rarity to an item as a plain value, which is held in memory and stored nowhere by
 * this class.
 */
#pragma once

#include "meta/items/ItemModule.h"
#include "meta/items/RarityType.h"

/// How rare the item is.
class RarityItemModule : public ItemModule {
public:
    static void Describe(Engine::Type<RarityItemModule>& type);

    virtual RarityType GetRarityType() const { return m_RarityType; }
    virtual void SetRarityType(RarityType value) { m_RarityType = value; }

private:
    // An item whose rarity is never set counts as Common.
    RarityType m_RarityType = RarityType::Common;
};
