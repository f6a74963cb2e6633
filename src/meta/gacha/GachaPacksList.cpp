/*
 * Registers the pack list as the one described field of the asset.
 */
#include "meta/gacha/GachaPacksList.h"

#include "engine/content/Type.h"

namespace GachaSystem::Core {

void GachaPacksList::Describe(Engine::Type<GachaPacksList>& type) {
    type.Field("packs", &GachaPacksList::packs);
}

}  // namespace GachaSystem::Core
