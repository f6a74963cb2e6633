/*
 * Keeps the layer names in a table where a name's position is its layer number, and turns names
 * into bit masks by that number.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/base/Static.h"

namespace Engine {
namespace {

struct LayerTable {
    // In the order of the constants in Layers.h.
    std::vector<std::string> names{"Default", "Ignore Raycast", "UI"};
};

Static<LayerTable> table;

}  // namespace

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(table->names, name);
    return found == table->names.end() ? -1 : static_cast<int>(found - table->names.begin());
}

void Layers::Add(std::string name) {
    if (Find(name) >= 0) {
        return;
    }
    // A mask has 32 bits, one for each layer.
    if (table->names.size() == capacity) {
        throw std::length_error("there is no room for another layer");
    }
    table->names.push_back(std::move(name));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        if (const int layer = Layers::Find(name); layer >= 0) {
            // "Default" and "UI" give 1 | 4 = 5.
            mask.bits |= 1U << layer;
        }
    }
    return mask;
}

}  // namespace Engine
