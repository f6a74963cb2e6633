#include "core/RegisterTypes.h"

#include "core/events/EventCodeAttribute.h"
#include "core/events/LevelEventCode.h"
#include "engine/content/Type.h"

using namespace Quenloft::Events;

namespace {

void RegisterEvents(Engine::TypeRegistry& types) {
    types.AddEnum<LevelEventCode, EventCodeAttribute>();
}

}  // namespace

void Core::RegisterTypes(Engine::TypeRegistry& types) {
    RegisterEvents(types);
}
