/*
 * Draws one entry by weight through the shared helper and passes on its pack, or none if nothing
 * was picked.
 */
#include "meta/gacha/RandomPackStrategySO.h"

#include "core/helpers/extensions/WeightedPicks.h"
#include "meta/gacha/GachaPack.h"

namespace GachaSystem::Core {

Engine::Ref<GachaPack> RandomPackStrategySO::GetRandom(
    const std::vector<GachaPacksCollection::PackRngInfo>& infos) {
    const auto* picked = ExtensionMethods::GetRandom(infos);
    return picked ? picked->pack : nullptr;
}

}  // namespace GachaSystem::Core
