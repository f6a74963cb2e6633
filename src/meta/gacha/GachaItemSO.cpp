/*
 * Registers the arena number beside the fields of the base item.
 */
#include "meta/gacha/GachaItemSO.h"

#include "engine/content/Type.h"

void GachaItemSO::Describe(Engine::Type<GachaItemSO>& type) {
    type.Base<ItemSO>();
    type.Field("foundInArena", &GachaItemSO::m_FoundInArena);
}
