/*
 * Registers a module's link to its item as a field.
 */
#include "meta/items/ItemModule.h"

#include "engine/content/Type.h"
#include "meta/items/ItemSO.h"

void ItemModule::Describe(Engine::Type<ItemModule>& type) {
    type.Field("itemSO", &ItemModule::m_ItemSO);
}
