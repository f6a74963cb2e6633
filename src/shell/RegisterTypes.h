#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Shell {

/// Adds the components, assets and enums of the game's shell and its services.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Shell
