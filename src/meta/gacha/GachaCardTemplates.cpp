/*
 * Describes the template list as a field, the list that Generate searches in order.
 */
#include "meta/gacha/GachaCardTemplates.h"

#include "engine/content/Type.h"

namespace GachaSystem::Core {

void GachaCardTemplates::Describe(Engine::Type<GachaCardTemplates>& type) {
    type.Field("templates", &GachaCardTemplates::templates);
}

}  // namespace GachaSystem::Core
