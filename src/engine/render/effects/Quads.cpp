/*
 * Splits each group of four corners into two triangles and queues them together, falling back on
 * one shared material that is made when first needed.
 */
#include "engine/render/effects/Quads.h"

#include <vector>

#include "engine/base/Static.h"
#include "engine/render/Material.h"

namespace Engine {
namespace {

Static<std::shared_ptr<Material>> blended;

const Material& Blended() {
    if (!*blended) {
        *blended = CreateAsset<Material>(*Shader::Find("Transparent"));
    }
    return **blended;
}

}  // namespace

void SubmitQuads(std::span<const LooseVertex> corners, Ref<Material> material, DrawQueue& queue) {
    std::vector<uint32_t> indices;
    indices.reserve(corners.size() / 4 * 6);
    // Corners 4 to 7 give 4, 5, 6 and 4, 6, 7; one to three left over at the end are skipped.
    for (uint32_t first = 0; first + 3 < corners.size(); first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!indices.empty()) {
        queue.AddTriangles(corners, indices, material ? *material : Blended());
    }
}

}  // namespace Engine
