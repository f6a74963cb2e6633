#include "competition/RegisterTypes.h"

#include "engine/content/Type.h"
#include "engine/content/TypeRegistry.h"

namespace Competition {

void RegisterTypes(Engine::TypeRegistry&) {}

}  // namespace Competition
