/*
 * Stores a location and an item id and hands them out through IResourceLocationProvider, so
 * callers need not know how they were set.
 */
#pragma once

#include <string>

#include "engine/content/Type.h"
#include "engine/object/Object.h"
#include "shell/economy/ResourceLocation.h"

/// A location and an item id as they were authored or given.
class ResourceLocationProvider : public Engine::Record, public IResourceLocationProvider {
public:
    static void Describe(Engine::Type<ResourceLocationProvider>& type);

    // Starts with the location None and an empty id, until the described fields are filled.
    ResourceLocationProvider() = default;
    ResourceLocationProvider(ResourceLocation location, std::string itemId);

    std::string GetItemId() const override { return m_ItemId; }
    ResourceLocation GetLocation() const override { return m_ResourceLocation; }

private:
    ResourceLocation m_ResourceLocation = ResourceLocation::None;
    std::string m_ItemId;
};
