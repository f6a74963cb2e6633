#include "app/DefineGame.h"

#include "core/RegisterTypes.h"

namespace {

void RegisterLayers(Engine::TypeRegistry& types) {
    Core::RegisterTypes(types);
}

}  // namespace

Engine::GameDefinition DefineGame() {
    return {.registerTypes = RegisterLayers, .firstScene = "loading"};
}
