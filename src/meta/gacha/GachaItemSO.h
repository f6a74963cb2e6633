#pragma once

#include "meta/items/ItemSO.h"

/// A collectible that packs drop as cards: a character or a piece of gear. It collects cards and spends them
/// to level up.
class GachaItemSO : public ItemSO {
public:
    static void Describe(Engine::Type<GachaItemSO>& type);

    /// The 1-based number of the first arena whose packs drop it.
    virtual int FoundInArena() const { return m_FoundInArena; }
    virtual void SetFoundInArena(int value) { m_FoundInArena = value; }

private:
    int m_FoundInArena = 1;
};
