#pragma once

#include "engine/base/Enum.h"

/// Where an offer goes in the shop's layout. Nothing else depends on it.
enum class ShopPackType { gemPack = 0, boosterPack = 1, boxPack = 3, bundlePack = 4 };

inline void Describe(Engine::Enum<ShopPackType>& type) {
    type.Members<ShopPackType::gemPack, ShopPackType::boosterPack, ShopPackType::boxPack,
                 ShopPackType::bundlePack>();
}
