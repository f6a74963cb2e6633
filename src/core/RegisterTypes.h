#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Core {

/// Adds the framework's components, assets and enums.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Core
