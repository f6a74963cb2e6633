/*
 * Describes the factory's template list as a field and gives the base Generate, which answers with
 * an empty list whatever the product.
 */
#include "meta/gacha/GachaCardGenerator.h"

#include "engine/content/Type.h"
#include "meta/shop/ShopProductSO.h"

namespace GachaSystem::Core {

void GachaCardGenerator::Describe(Engine::Type<GachaCardGenerator>& type) {
    type.Base<Singleton<GachaCardGenerator>>();
    type.Field("cardTemplates", &GachaCardGenerator::cardTemplates);
}

std::vector<std::shared_ptr<GachaCard>> GachaCardGenerator::Generate(Engine::Ref<ShopProductSO>) {
    return {};
}

}  // namespace GachaSystem::Core
