#pragma once

#include <string_view>

namespace Engine {
class TypeRegistry;
}

namespace Competition {

/// The launch option that holds the address of the country lookup. Without it no request is sent.
inline constexpr std::string_view geoUrlOption = "geo-url";

/// Adds the components and assets of the competition: the trophy road, the player database and the
/// leaderboard, the profile and the country flags, and the match model.
void RegisterTypes(Engine::TypeRegistry& types);

}  // namespace Competition
