/*
 * Describes a weighted list of packs and leaves the draw to the strategy asset.
 */
#include "meta/gacha/GachaPacksCollection.h"

#include "engine/content/Type.h"
#include "meta/gacha/GachaPack.h"
#include "meta/gacha/RandomPackStrategySO.h"

using namespace Engine;

namespace GachaSystem::Core {

void GachaPacksCollection::PackRngInfo::Describe(Type<PackRngInfo>& type) {
    type.Field("pack", &PackRngInfo::pack);
    type.Field("probability", &PackRngInfo::probability);
}

void GachaPacksCollection::Describe(Type<GachaPacksCollection>& type) {
    type.Field("packRngInfos", &GachaPacksCollection::packRngInfos);
    type.Field("randomPackStrategySO", &GachaPacksCollection::randomPackStrategySO);
}

std::vector<Ref<GachaPack>> GachaPacksCollection::GetAllAvailablePacks() const {
    std::vector<Ref<GachaPack>> packs;
    for (const PackRngInfo& info : packRngInfos) {
        // Weights of 0.5, 0 and 0.2 leave the first and the third pack. A pack listed twice is
        // returned twice.
        if (info.probability != 0) {
            packs.push_back(info.pack);
        }
    }
    return packs;
}

Ref<GachaPack> GachaPacksCollection::GetRandom() const {
    // The strategy must be set. It receives the full list, entries of weight 0 included, and not
    // the filtered one.
    return randomPackStrategySO->GetRandom(packRngInfos);
}

}  // namespace GachaSystem::Core
