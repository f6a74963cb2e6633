/*
 * Registers the location and item id under the names that authored data uses, and builds a
 * provider from given values.
 */
#include "shell/economy/ResourceLocationProvider.h"

void ResourceLocationProvider::Describe(Engine::Type<ResourceLocationProvider>& type) {
    type.Field("resourceLocation", &ResourceLocationProvider::m_ResourceLocation);
    type.Field("itemId", &ResourceLocationProvider::m_ItemId);
}

ResourceLocationProvider::ResourceLocationProvider(ResourceLocation location, std::string itemId)
    : m_ResourceLocation(location), m_ItemId(std::move(itemId)) {}
