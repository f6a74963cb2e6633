#pragma once

#include <string>

#include "meta/items/ItemModule.h"

/// The name that players see, and the names that logs and analytics use.
class NameItemModule : public ItemModule {
public:
    static void Describe(Engine::Type<NameItemModule>& type);

    /// As authored, also when empty.
    const std::string& DisplayName() const { return m_DisplayName; }
    void SetDisplayName(std::string value) { m_DisplayName = std::move(value); }
    /// The name of the item asset.
    std::string InternalName() const;
    /// The asset's name without spaces, "Avatar 0" becoming "AvatarDefault".
    std::string AnalyticsName() const;

    /// The analytics form of an asset name.
    static std::string AnalyticsNameOf(const std::string& assetName);

private:
    std::string m_DisplayName;
};
