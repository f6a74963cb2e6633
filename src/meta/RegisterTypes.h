#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Meta {

/// Adds the components and assets of the meta-game: items, arenas, the shop, timed rewards, gacha cards and
/// packs, the pack dock and the pack opening.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Meta
