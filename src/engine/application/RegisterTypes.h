#pragma once

namespace Engine {

class TypeRegistry;

/// Adds the engine's own components and assets.
void RegisterTypes(TypeRegistry& types);

}  // namespace Engine
