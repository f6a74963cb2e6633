#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Puzzle {

/// Adds the puzzle's components, assets and enums.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Puzzle
