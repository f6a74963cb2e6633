#include "app/DefineGame.h"

#include "competition/RegisterTypes.h"
#include "core/RegisterTypes.h"
#include "core/logging/VGFileLogHandler.h"
#include "engine/base/Log.h"
#include "meta/RegisterTypes.h"
#include "presentation/RegisterTypes.h"
#include "puzzle/RegisterTypes.h"
#include "shell/RegisterTypes.h"
#include "shell/startup/GameManager.h"

namespace {

void RegisterLayers(Engine::TypeRegistry& types) {
    Core::RegisterTypes(types);
    Shell::RegisterTypes(types);
    Puzzle::RegisterTypes(types);
    Presentation::RegisterTypes(types);
    Meta::RegisterTypes(types);
    Competition::RegisterTypes(types);
}

void StartUp() {
    // First, so that the file has all that follows. The game starts whether or not it can be opened.
    Engine::Guarded(VantorGames::Log::VGFileLogHandler::OnEngineInitialized);
    VantorGames::GameManagement::GameManager::Spawn();
}

}  // namespace

Engine::GameDefinition DefineGame() {
    return {.registerTypes = RegisterLayers, .beforeFirstScene = StartUp, .firstScene = "loading"};
}
