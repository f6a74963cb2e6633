/*
 * Registers the rarity as an authored field on top of ItemModule's.
 */
#include "meta/items/RarityItemModule.h"

#include "engine/content/Type.h"

void RarityItemModule::Describe(Engine::Type<RarityItemModule>& type) {
    type.Base<ItemModule>();
    type.Field("rarityType", &RarityItemModule::m_RarityType);
}
