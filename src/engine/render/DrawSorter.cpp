/*
 * Gathers the meshes, triangles and world canvases of one view, then sorts them and merges them
 * into draw calls. Add makes a renderer submit itself, which calls back into AddMesh and
 * AddTriangles; these work out the look, and Push files the call as opaque or blended. Until a
 * Take method runs, a call's numbers point into the sorter's own lists. Merge then copies the data
 * into the frame in its final order, and Append joins neighbours that look alike.
 */
#include "engine/render/DrawSorter.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

constexpr float defaultGloss = 0.35f;

// Exact on purpose: a transform flattened along one axis only is still drawn.
bool IsAtScaleZero(const Matrix4& localToWorld) {
    return glm::mat3(localToWorld) == glm::mat3(0);
}

// Mirroring reverses the winding of triangles, so mirrored and plain copies of a mesh are kept in
// separate calls.
bool CanShareCall(const MeshBatch& a, const MeshBatch& b) {
    return a.mesh == b.mesh && a.coating == b.coating && a.isMirrored == b.isMirrored;
}

// Triangles and canvases never match here, so TakeOpaque leaves them ungrouped; triangles can
// still be joined in Append if they end up side by side.
bool CanShareCall(const DrawCall& a, const DrawCall& b) {
    const auto* first = std::get_if<MeshBatch>(&a);
    const auto* second = std::get_if<MeshBatch>(&b);
    return first && second && CanShareCall(*first, *second);
}

}  // namespace

void DrawSorter::Add(const Renderer& renderer, const Bounds& bounds) {
    if (!IsAtScaleZero(renderer.GetTransform()->LocalToWorld())) {
        // Set before Submit, because AddMesh and AddTriangles read both when the renderer calls
        // back.
        current = &renderer;
        currentBounds = bounds;
        Guarded([&] { renderer.Submit(view, *this); });
    }
}

void DrawSorter::Add(const Renderer& renderer, const Material& material, const ShaderPass& pass) {
    // In force only during this one Add: submissions take this material instead of the renderer's
    // own, and this pass instead of the shader's first.
    replacement = &material;
    replacementPass = &pass;
    Add(renderer, renderer.GetBounds());
    replacement = nullptr;
    replacementPass = nullptr;
}

void DrawSorter::Add(const CanvasDrawList& canvas) {
    Vector3 center;
    for (const CanvasVertex& vertex : canvas.vertices) {
        center += vertex.position / static_cast<float>(canvas.vertices.size());
    }
    // Taking the smallest depth so far keeps canvases in order through the stable sort, back to
    // front. Depths of 5, 8 and 3 become 5, 5 and 3, so the second is not moved ahead of the
    // first.
    nearestCanvas = std::min(nearestCanvas, glm::dot(center - view.position, view.forward));
    blended.push_back({.call = &canvas, .queue = RenderQueues::transparent, .depth = nearestCanvas});
}

void DrawSorter::AddMesh(const Mesh& mesh, const Material& material, const Matrix4& localToWorld,
                         Color color) {
    if (mesh.Data().indices.empty() || IsAtScaleZero(localToWorld)) {
        return;
    }

    const Material& shown = replacement ? *replacement : material;
    // The determinant is negative when an odd number of axes is flipped: scale (-1, 1, 1) is
    // mirrored, (-1, -1, 1) is not.
    const bool isMirrored = glm::determinant(glm::mat3(localToWorld)) < 0;
    // The batch names the slot that the push_back below fills, so the two must stay together.
    Push(MeshBatch{&mesh, CoatingOf(shown), isMirrored, static_cast<int>(instances.size()), 1}, shown);
    instances.push_back({glm::transpose(localToWorld), color * ColorOf(shown),
                         ValueOf(shown, ShaderProperties::emission, {}),
                         ValueOf(shown, ShaderProperties::gloss, Vector4(defaultGloss)).x});
}

void DrawSorter::AddTriangles(std::span<const LooseVertex> vertices, std::span<const uint32_t> triangles,
                              const Material& material) {
    if (triangles.empty()) {
        return;
    }
    // The early return above matters here too, since the maximum of an empty range is undefined.
    // With 4 vertices, the indices may run from 0 to 3.
    if (triangles.size() % 3 != 0 || std::ranges::max(triangles) >= vertices.size()) {
        throw std::invalid_argument("The indices do not make triangles of the vertices");
    }

    const Material& shown = replacement ? *replacement : material;
    Push(
        TriangleBatch{CoatingOf(shown), static_cast<int>(indices.size()), static_cast<int>(triangles.size())},
        shown);
    // Vertices go straight into the frame, so indices are shifted by the number already there:
    // with 100 in place, index 2 becomes 102. This has to happen before the new vertices are
    // appended.
    for (const uint32_t index : triangles) {
        indices.push_back(static_cast<uint32_t>(frame.looseVertices.size()) + index);
    }
    const Color tint = ColorOf(shown);
    for (const LooseVertex& vertex : vertices) {
        frame.looseVertices.push_back({vertex.position, vertex.uv, vertex.color * tint});
    }
}

// The texture comes from the renderer's property block, else from the material, else from the
// global one.
Coating DrawSorter::CoatingOf(const Material& material) const {
    Ref<Texture> texture = current->PropertyBlock().FindTexture(ShaderProperties::texture);
    texture = texture ? texture : material.Properties().FindTexture(ShaderProperties::texture);
    texture = texture ? texture : Shader::GlobalTexture(ShaderProperties::texture);
    return {replacementPass ? replacementPass : material.GetShader().passes.data(), texture.Get(),
            ValueOf(material, ShaderProperties::tiling, {1, 1, 0, 0}),
            ValueOf(material, ShaderProperties::slice, {}).x};
}

// The renderer's property block wins over the material, and the material over the fallback.
Vector4 DrawSorter::ValueOf(const Material& material, int id, Vector4 fallback) const {
    return current->PropertyBlock().FindVector(id).value_or(
        material.Properties().FindVector(id).value_or(fallback));
}

Color DrawSorter::ColorOf(const Material& material) const {
    return current->PropertyBlock().FindColor(ShaderProperties::color).value_or(material.GetColor());
}

void DrawSorter::Push(DrawCall call, const Material& material) {
    const int queue = material.RenderQueue();
    // The distance to the centre of the bounds along the view direction, not in a straight line
    // from the camera.
    const float middle = glm::dot(currentBounds.center - view.position, view.forward);
    if (queue >= RenderQueues::firstBlended) {
        blended.push_back({call, queue, current->SortingOrder(), middle});
    } else {
        // By its far end, which puts the ground behind all that stands on it.
        opaque.push_back({call, queue, 0, middle + glm::dot(currentBounds.extents, glm::abs(view.forward))});
    }
}

std::vector<DrawCall> DrawSorter::TakeOpaque() {
    // Stable, so that items at equal depth keep the order in which they were submitted.
    std::ranges::stable_sort(opaque, {}, [](const Item& item) { return std::pair(item.queue, item.depth); });

    // A group stands where its nearest member stood: A, B, A becomes A, A, B, which takes two
    // calls instead of three. Groups never span two queues, so the order of the queues survives.
    std::vector<std::vector<Item>> groups;
    for (const Item& item : opaque) {
        const auto group = std::ranges::find_if(groups, [&item](const std::vector<Item>& members) {
            return members[0].queue == item.queue && CanShareCall(members[0].call, item.call);
        });
        (group == groups.end() ? groups.emplace_back() : *group).push_back(item);
    }

    opaque.clear();
    for (const std::vector<Item>& group : groups) {
        opaque.insert(opaque.end(), group.begin(), group.end());
    }
    // Only the items are handed over. The instances and indices stay, because blended items may
    // still point into them.
    return Merge(std::exchange(opaque, {}));
}

std::vector<DrawCall> DrawSorter::TakeBlended() {
    // The negated depth puts the farthest first. What is equal in all three keeps the order in
    // which it was added.
    std::ranges::stable_sort(
        blended, {}, [](const Item& item) { return std::tuple(item.queue, item.sortingOrder, -item.depth); });
    return Merge(std::exchange(blended, {}));
}

// Opaque and blended items each keep their order of arrival, with the opaque ones put first.
std::vector<DrawCall> DrawSorter::TakeUnsorted() {
    opaque.insert(opaque.end(), blended.begin(), blended.end());
    blended.clear();
    return Merge(std::exchange(opaque, {}));
}

// Copying in final order lays the data of neighbouring calls end to end, which is what lets Append
// extend the last call by its count alone.
std::vector<DrawCall> DrawSorter::Merge(const std::vector<Item>& sorted) {
    std::vector<DrawCall> calls;
    for (const Item& item : sorted) {
        std::visit([&](const auto& call) { Append(calls, call); }, item.call);
    }
    return calls;
}

void DrawSorter::Append(std::vector<DrawCall>& calls, MeshBatch batch) {
    // Trades the sorter's index for the frame's: a batch at 7, with 20 instances in the frame,
    // moves to 20 and copies the sorter's number 7.
    const int own = std::exchange(batch.firstInstance, static_cast<int>(frame.instances.size()));
    frame.instances.push_back(instances[own]);

    auto* last = calls.empty() ? nullptr : std::get_if<MeshBatch>(&calls.back());
    if (last && CanShareCall(*last, batch)) {
        ++last->instanceCount;
    } else {
        calls.emplace_back(batch);
    }
}

void DrawSorter::Append(std::vector<DrawCall>& calls, TriangleBatch batch) {
    const auto own =
        indices.begin() + std::exchange(batch.firstIndex, static_cast<int>(frame.looseIndices.size()));
    frame.looseIndices.insert(frame.looseIndices.end(), own, own + batch.indexCount);

    auto* last = calls.empty() ? nullptr : std::get_if<TriangleBatch>(&calls.back());
    // Batches from different submissions can be joined, since their indices already count from the
    // start of the frame's vertices.
    if (last && last->coating == batch.coating) {
        last->indexCount += batch.indexCount;
    } else {
        calls.emplace_back(batch);
    }
}

}  // namespace Engine
