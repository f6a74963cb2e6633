#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// Every scene object is on one layer, by which cameras and casts choose what they see.
namespace Layers {

inline constexpr int defaultLayer = 0;   ///< "Default"
inline constexpr int ignoreRaycast = 1;  ///< "Ignore Raycast"
inline constexpr int ui = 2;             ///< "UI"
inline constexpr int capacity = 32;

/// The layer's number, or -1 when there is none of that name.
int Find(std::string_view name);

/// Names the next free layer. The game's own layers are listed in content/layers.yaml.
void Add(std::string name);

}  // namespace Layers

/// A set of layers.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0U}; }
    /// What a cast sees unless told otherwise.
    static constexpr LayerMask Raycastable() { return {~(1U << Layers::ignoreRaycast)}; }
    /// Unknown names add nothing.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < Layers::capacity && (bits >> layer & 1) != 0;
    }

    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace Engine
