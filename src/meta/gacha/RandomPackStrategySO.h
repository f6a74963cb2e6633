#pragma once

#include <vector>

#include "engine/object/Asset.h"
#include "meta/gacha/GachaPacksCollection.h"

namespace GachaSystem::Core {

/// How a pack is chosen from a collection: plainly by weight.
class RandomPackStrategySO : public Engine::Asset {
public:
    /// The first pack whose running sum of raw weights reaches one uniform draw in [0, 1]; none when the
    /// weights fall short.
    virtual Engine::Ref<GachaPack> GetRandom(const std::vector<GachaPacksCollection::PackRngInfo>& infos);
};

}  // namespace GachaSystem::Core
