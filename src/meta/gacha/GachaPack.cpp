/*
 * Keeps the settings of a pack and the defaults that derived packs build on. The guarantees are a
 * short list searched by rarity, where reading and writing both stop at the first match. The
 * resource location provider is not among the described fields: it is set at run time, and has to
 * be there before the cards are generated to have an effect on them.
 */
#include "meta/gacha/GachaPack.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "meta/gacha/GachaCardTemplates.h"
#include "meta/items/NameItemModule.h"
#include "meta/unpack/AbstractPack.h"
#include "shell/economy/ResourceLocation.h"

namespace GachaSystem::Core {

void GachaPack::GuaranteedCardsCount::Describe(Engine::Type<GuaranteedCardsCount>& type) {
    type.Field("rarity", &GuaranteedCardsCount::rarity);
    type.Field("count", &GuaranteedCardsCount::count);
}

void GachaPack::Describe(Engine::Type<GachaPack>& type) {
    type.Base<ItemSO>();
    type.Field("cardTemplates", &GachaPack::cardTemplates);
    type.Field("packPrefab", &GachaPack::packPrefab);
    type.Field("totalCardsCount", &GachaPack::totalCardsCount);
    type.Field("unlockedDuration", &GachaPack::unlockedDuration);
    type.Field("guaranteedCardsCountList", &GachaPack::guaranteedCardsCountList);
}

// Both entries have to exist from the start, because SetGuaranteedCardsCount only changes what it
// finds. On a new pack, setting Epic to 2 works, while setting Common to 2 changes nothing and
// GetGuaranteedCardsCount still gives 0 for it.
GachaPack::GachaPack() : guaranteedCardsCountList{{RarityType::Epic, 0}, {RarityType::Legendary, 0}} {}

std::shared_ptr<IResourceLocationProvider> GachaPack::ResourceLocationProvider() const {
    return resourceLocationProvider;
}

void GachaPack::SetResourceLocationProvider(std::shared_ptr<IResourceLocationProvider> value) {
    resourceLocationProvider = std::move(value);
}

int GachaPack::GetGuaranteedCardsCount(RarityType rarity) const {
    const auto found =
        std::find_if(guaranteedCardsCountList.begin(), guaranteedCardsCountList.end(),
                     [rarity](const GuaranteedCardsCount& entry) { return entry.rarity == rarity; });
    return found == guaranteedCardsCountList.end() ? 0 : found->count;
}

void GachaPack::SetGuaranteedCardsCount(RarityType rarity, int count) {
    const auto found =
        std::find_if(guaranteedCardsCountList.begin(), guaranteedCardsCountList.end(),
                     [rarity](const GuaranteedCardsCount& entry) { return entry.rarity == rarity; });
    if (found != guaranteedCardsCountList.end()) {
        found->count = count;
    }
}

std::vector<std::shared_ptr<GachaCard>> GachaPack::GenerateCards() {
    return {};
}

std::string GachaPack::GetDisplayName() const {
    const auto name = GetModule<NameItemModule>();
    return name ? name->DisplayName() : "empty";
}

}  // namespace GachaSystem::Core
