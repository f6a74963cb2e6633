#pragma once

#include <string>

/// Where currency is earned or spent, as the economy's events report it.
enum class ResourceLocation {
    None,
    FreeMoney,
    MoneyPack,
    GemPack,
    PvP,
    Box,
    BoosterPack,
    Upgrade,
    TrophyRoad
};

/// Says where the currency movements of a reward, a price or a milestone are booked.
class IResourceLocationProvider {
public:
    virtual ~IResourceLocationProvider() = default;

    virtual std::string GetItemId() const = 0;
    virtual ResourceLocation GetLocation() const = 0;
};
