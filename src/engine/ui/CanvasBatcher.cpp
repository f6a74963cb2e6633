/*
 * Turns a walk over one canvas layer into vertices, indices and batches. Fill resets the list and
 * starts the walk, which calls back into Visit, BeginMask and EndMask from back to front. These
 * three describe the look as a Style and pass it to Add, which transforms the mesh and appends its
 * runs. MakeRoom decides whether a run extends the last batch or opens a new one, so draw order is
 * kept.
 */
#include "engine/ui/CanvasBatcher.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

using MaskRole = CanvasBatch::MaskRole;

// Only a glyph brush that does not take the graphic's colour gets the squared alpha: a white
// outline on a graphic at alpha 0.5 fades to 0.25, which is stored as 64.
std::array<uint8_t, 4> VertexColor(const CanvasBrush& brush, Color graphicColor) {
    // Outlines and shadows show through fading letters and would muddy them, so they fade sooner.
    const float alpha = brush.isGlyph ? graphicColor.a * graphicColor.a : graphicColor.a;
    const Color color = brush.color * (brush.takesColor ? graphicColor : Color::White().WithAlpha(alpha));
    const auto byte = [](float value) { return static_cast<uint8_t>(RoundToInt(Clamp01(value) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

CanvasPaint PaintOf(const CanvasBrush& brush, bool isGrey) {
    if (brush.isGlyph) {
        return isGrey ? CanvasPaint::GreyGlyph : CanvasPaint::Glyph;
    }
    return isGrey ? CanvasPaint::GreyPicture : CanvasPaint::Picture;
}

// Textures are left out because ClaimSlot settles them; colour, paint and edge travel in the
// vertices and so do not split a batch.
bool DrawAlike(const CanvasBatch& a, const CanvasBatch& b) {
    return a.material == b.material && a.clip == b.clip && a.maskDepth == b.maskDepth &&
           a.maskRole == b.maskRole;
}

/// Textures fill a batch's slots from the front. "No texture" is always the last slot, which is never filled.
std::optional<uint8_t> ClaimSlot(CanvasBatch& batch, Ref<Texture> texture) {
    constexpr uint8_t blankSlot = CanvasBatch::textureSlots - 1;
    if (!texture) {
        return blankSlot;
    }
    for (uint8_t slot = 0; slot < blankSlot; ++slot) {
        // The first empty slot ends the search, since none after it can be filled. With A and B in
        // place, B gives slot 1 again and C would take slot 2.
        if (!batch.textures[slot] || batch.textures[slot] == texture) {
            batch.textures[slot] = texture;
            return slot;
        }
    }
    return std::nullopt;
}

}  // namespace

void CanvasBatcher::Fill(const CanvasLayer& layer, CanvasDrawList& list) {
    const Canvas& head = *layer.Head();
    list.space = head.GetSpace();
    list.camera = head.ViewCamera();
    list.layer = head.GetObject()->Layer();
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();

    CanvasBatcher batcher(layer, list);
    layer.Walk(batcher);
}

void CanvasBatcher::Visit(Graphic& graphic, const Surroundings& around) {
    if (!layer.Shows(graphic, around)) {
        return;
    }

    Style style{.batch = {.clip = around.clip, .maskDepth = around.maskDepth},
                .color = graphic.GetColor() * graphic.Tint()};
    style.color.a *= around.alpha;

    // What a plain or a grey material does fits in the vertices, which keeps it in the batch.
    const Ref<Material> material = graphic.GetMaterial();
    const ShaderPass::Shading shading = material->GetShader().passes.front().shading;
    style.isGrey = shading == ShaderPass::Shading::CanvasGrey;
    // Here batch.material stays null, so graphics with different plain or grey materials still
    // compare alike. A custom material goes into the batch instead, and its colour is not
    // multiplied in.
    if (style.isGrey || shading == ShaderPass::Shading::Canvas) {
        style.color = style.color * material->GetColor();
    } else {
        style.batch.material = material;
    }
    Add(graphic, style);
}

void CanvasBatcher::BeginMask(Graphic& shape, const Surroundings& around) {
    // The sizes are taken before the shape is added, so that EndMask can cut the push away as
    // well.
    MaskStart start{list.vertices.size(), list.indices.size(), list.batches.size()};
    // The style keeps its default white, so a graphic that is faded out still gives its full shape
    // to the mask.
    Add(shape, {.batch = {.clip = around.clip, .maskDepth = around.maskDepth, .maskRole = MaskRole::Push}});
    start.batchCountWithPush = list.batches.size();
    openMasks.push_back(start);
}

void CanvasBatcher::EndMask(Graphic& shape, const Surroundings& around) {
    // Masks nest, so the last one opened is the first to close.
    const MaskStart start = openMasks.back();
    openMasks.pop_back();

    // Contents are drawn one mask depth deeper than the push and cannot join its batch, so
    // comparing batch counts is enough to tell whether there were any.
    if (list.batches.size() > start.batchCountWithPush) {
        // The shape is drawn again at the depth of the contents: a mask that pushed at depth 0
        // pops at depth 1.
        Add(shape,
            {.batch = {.clip = around.clip, .maskDepth = around.maskDepth + 1, .maskRole = MaskRole::Pop}});
    } else {
        // Nothing was drawn inside it.
        list.vertices.resize(start.vertexCount);
        list.indices.resize(start.indexCount);
        list.batches.resize(start.batchCount);
    }
}

void CanvasBatcher::Add(Graphic& graphic, const Style& style) {
    const CanvasMesh& mesh = graphic.GetMesh();
    // Positions are transformed here, which lets graphics with different transforms share a batch.
    const Matrix4& localToWorld = graphic.GetTransform()->LocalToWorld();

    for (const CanvasMesh::Run& run : mesh.Runs()) {
        CanvasVertex vertex{.color = VertexColor(run.brush, style.color),
                            .paint = PaintOf(run.brush, style.isGrey),
                            .edge = run.brush.edge};
        // Skipped before MakeRoom, so that an invisible run neither opens a batch nor uses up a
        // texture slot.
        if (vertex.color[3] == 0) {
            continue;
        }
        // Must come before the indices are appended, because a new batch takes its first index
        // from the current length of the list.
        vertex.textureSlot = MakeRoom(style.batch, run.brush.texture);

        const auto firstVertex = static_cast<uint32_t>(list.vertices.size());
        for (const CanvasMesh::Vertex& local : mesh.Vertices().subspan(run.firstVertex, run.vertexCount)) {
            vertex.position = localToWorld * Vector4(local.position, 0, 1);
            vertex.uv = local.uv;
            list.vertices.push_back(vertex);
        }
        for (const uint32_t index : mesh.Indices().subspan(run.firstIndex, run.indexCount)) {
            // A run's indices count from its own first vertex. If the list already held 100
            // vertices, index 2 becomes 102.
            list.indices.push_back(firstVertex + index);
        }
        list.batches.back().indexCount += run.indexCount;
    }
}

uint8_t CanvasBatcher::MakeRoom(const CanvasBatch& wanted, Ref<Texture> texture) {
    // Only the last batch is tried: adding to an earlier one would draw the run beneath what came
    // in between.
    if (!list.batches.empty() && DrawAlike(list.batches.back(), wanted)) {
        if (const std::optional<uint8_t> slot = ClaimSlot(list.batches.back(), texture)) {
            return *slot;
        }
    }

    CanvasBatch& batch = list.batches.emplace_back(wanted);
    batch.firstIndex = static_cast<int>(list.indices.size());
    // The wanted batch comes without textures, so a fresh batch has room for this one.
    return ClaimSlot(batch, texture).value();
}

}  // namespace Engine
