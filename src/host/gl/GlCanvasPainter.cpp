/*
 * Draws a canvas list batch by batch, cutting each into runs of triangles that suit one shader
 * variant. Draw first projects all vertices to pixels, since Inspect measures triangle areas from
 * those points. Inspect yields the runs and the scale at which each picture is shown; the textures
 * are bound at that scale, clip and mask are set, and DrawRun issues one draw call for each run.
 * Triangles are never reordered, because blending depends on their order.
 */
#include "host/gl/GlCanvasPainter.h"

#include <algorithm>
#include <bit>

#include <GLES3/gl3.h>

#include "engine/base/Numbers.h"
#include "engine/render/Material.h"
#include "host/gl/GlShaders.h"

namespace Engine {
namespace {

using MaskRole = CanvasBatch::MaskRole;
using Shading = ShaderPass::Shading;

// A run counts as large above this share: in a frame of 1000 by 1000, above 30,000 pixels.
constexpr float largeShareOfScreen = 0.03f;
/// A small picture stretched over a large area is a plain fill, and gains nothing from more pixels.
constexpr float greatestEnlargement = 4;

// Half the cross product of two edges. The absolute value makes the winding irrelevant.
float AreaOf(Vector2 a, Vector2 b, Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

/// The parts of a sliced picture that stretch do not reach a corner of it.
bool IsAtCorner(const CanvasVertex& vertex) {
    return (vertex.uv.x == 0 || vertex.uv.x == 1) && (vertex.uv.y == 0 || vertex.uv.y == 1);
}

// The square root turns a ratio of areas into one of lengths: a triangle of 2048 texels that
// covers 8192 pixels has scale 2. The result 0 means no demand, and Draw raises it to the
// reference scale. It also avoids dividing by a vanishing texture area.
float ScaleOf(const std::array<CanvasVertex, 3>& corners, float area, const Texture& texture) {
    if (std::ranges::none_of(corners, IsAtCorner)) {
        return 0;
    }
    const Vector2 size = texture.Size();
    const float ownArea = AreaOf(corners[0].uv * size, corners[1].uv * size, corners[2].uv * size);
    return ownArea >= 1 ? std::sqrt(area / ownArea) : 0;
}

/// The bar's width, and how far along it the gleam has come. It rests between two passes.
Vector2 ShineOf(const Material& material, double seconds) {
    constexpr float speed = 700;
    constexpr float runUp = 100;
    constexpr float rest = 1.2f * speed;
    const float width = std::max(material.Properties().FindFloat(ShaderProperties::width).value_or(0), runUp);
    // The remainder is taken in double before narrowing, so the motion stays smooth after a long
    // running time. For a width of 300 the cycle is 300 + 840 = 1140, and the position runs from
    // -100 up to 1040.
    return {width, static_cast<float>(std::fmod(seconds * speed, width + rest)) - runUp};
}

const char* ReadsFor(unsigned slots) {
    constexpr const char* byCount[] = {"", "READ_1", "READ_1 READ_4", "READ_1 READ_4 READ_8"};
    const int count = std::popcount(slots);
    // Rounds the number of slots up to 1, 4 or 8 reads, which limits the variants: three slots use
    // the one for four.
    return byCount[count <= 1 ? count : (count <= 4 ? 2 : 3)];
}

/// Points the shader's samplers at the slots in use. Those left over stand for no slot.
void SupplySlots(GlProgram& program, unsigned slots) {
    constexpr const char* samplers[] = {"picture0", "picture1", "picture2", "picture3",
                                        "picture4", "picture5", "picture6", "picture7"};
    Vector4 numbers[2] = {Vector4(-1), Vector4(-1)};
    // Each step clears the lowest set bit. For slots 1 and 3, picture0 reads unit 1, picture1
    // reads unit 3, and lowSlots becomes 1, 3, -1, -1.
    for (int sampler = 0; slots != 0; ++sampler, slots &= slots - 1) {
        const int slot = std::countr_zero(slots);
        program.SetTextureUnit(samplers[sampler], slot);
        numbers[sampler / 4][sampler % 4] = static_cast<float>(slot);
    }
    program.Set("lowSlots", numbers[0]);
    program.Set("highSlots", numbers[1]);
}

}  // namespace

void GlCanvasPainter::Draw(const RenderFrame& frame, const CanvasDrawList& list, const Matrix4& worldToClip) {
    screenPoints.clear();
    for (const CanvasVertex& vertex : list.vertices) {
        const Vector4 clip = worldToClip * Vector4(vertex.position, 1);
        // Pixels from the middle of the screen; only areas are taken from them, so the offset does
        // not matter. The lower bound on w prevents a division by zero or a negative number for
        // points at or behind the camera.
        screenPoints.push_back(Vector2(clip) / std::max(clip.w, 1e-3f) * Vector2(frame.size) / 2.0f);
    }
    array.Fill(list.vertices,
               {{0, 3, offsetof(CanvasVertex, position)},
                {1, 2, offsetof(CanvasVertex, uv)},
                {2, 4, offsetof(CanvasVertex, color), GlAttribute::Type::Fraction},
                {3, 3, offsetof(CanvasVertex, paint), GlAttribute::Type::Byte}},
               list.indices);

    const bool isInWorld = list.space == CanvasDrawList::Space::World;
    GlDevice::SetFaces(GlDevice::Faces::Both);
    for (const CanvasBatch& batch : list.batches) {
        const Survey survey = Inspect(frame, list, batch);
        for (int slot = 0; slot < CanvasBatch::textureSlots; ++slot) {
            if (batch.textures[slot]) {
                const float scale = Clamp(survey.scales[slot], frame.referenceScale,
                                          frame.referenceScale * greatestEnlargement);
                device.textures.Bind(*batch.textures[slot], slot, scale);
            }
        }

        GlDevice::SetDepth(isInWorld ? GlDevice::Depth::Test : GlDevice::Depth::Ignore);
        SetClipAndMask(batch, frame.size);
        for (const Run& run : survey.runs) {
            DrawRun(frame, batch, run, worldToClip);
        }
    }
    // The empty batch turns the scissor and stencil tests off and the colour channels on again, as
    // GlDevice expects between painters.
    SetClipAndMask({}, frame.size);
}

GlCanvasPainter::Survey GlCanvasPainter::Inspect(const RenderFrame& frame, const CanvasDrawList& list,
                                                 const CanvasBatch& batch) const {
    Survey survey;
    for (int index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += 3) {
        // The first corner speaks for the whole triangle: its texture slot and paint decide what
        // the triangle needs.
        const uint32_t* at = &list.indices[index];
        const CanvasVertex& first = list.vertices[at[0]];
        const Texture* texture = batch.textures.at(first.textureSlot).Get();
        const float area = AreaOf(screenPoints[at[0]], screenPoints[at[1]], screenPoints[at[2]]);
        // The comparison relies on the order of CanvasPaint: Glyph and every value after it count
        // as glyphs.
        const Needs needs{texture ? 1U << first.textureSlot : 0, first.paint >= CanvasPaint::Glyph,
                          first.paint == CanvasPaint::GreyPicture || first.paint == CanvasPaint::GreyGlyph};

        if (survey.runs.empty() || survey.runs.back().needs != needs) {
            survey.runs.push_back({.firstIndex = index, .needs = needs});
        }
        survey.runs.back().indexCount += 3;
        survey.runs.back().area += area;

        // Glyphs leave the scale alone, so a slot that only they use is bound at the reference
        // scale.
        if (texture && !needs.hasGlyphs) {
            float& scale = survey.scales[first.textureSlot];
            scale =
                std::max(scale, ScaleOf({first, list.vertices[at[1]], list.vertices[at[2]]}, area, *texture));
        }
    }

    survey.runs = JoinSmall(survey.runs, largeShareOfScreen * frame.size.x * frame.size.y);
    return survey;
}

// Small neighbours merge, while a large run stays alone and separates those around it: small,
// small, large, small becomes three draws. Each run is judged by its own area, not by the merged
// sum.
std::vector<GlCanvasPainter::Run> GlCanvasPainter::JoinSmall(const std::vector<Run>& runs, float largeArea) {
    std::vector<Run> joined;
    for (Run run : runs) {
        run.isLarge = run.area > largeArea;
        if (run.isLarge || joined.empty() || joined.back().isLarge) {
            joined.push_back(run);
        } else {
            Run& last = joined.back();
            // Neighbours are contiguous in the index list, so a longer count is enough. Only the
            // slots are merged, because DrawRun gives small runs glyphs and grey in any case.
            last.indexCount += run.indexCount;
            last.needs.slots |= run.needs.slots;
        }
    }
    return joined;
}

void GlCanvasPainter::SetClipAndMask(const CanvasBatch& batch, Vector2Int screen) {
    if (batch.clip) {
        const Rect clip = batch.clip->Intersection({{0, 0}, screen});
        const Vector2Int corner(RoundToInt(clip.min.x), RoundToInt(clip.min.y));
        const Vector2Int end(RoundToInt(clip.max.x), RoundToInt(clip.max.y));
        // The corners are rounded, not the size, so clips that share an edge still meet exactly.
        // An empty intersection becomes size zero, since glScissor rejects negative sizes.
        const Vector2Int size = clip.IsEmpty() ? Vector2Int(0) : end - corner;
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, size.x, size.y);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }

    const bool hasColor = batch.maskRole == MaskRole::None;
    glColorMask(hasColor, hasColor, hasColor, hasColor);
    // Pixels pass only where the stencil equals the batch's depth. A push at depth 0 raises them
    // to 1, and a pop at depth 1 lowers them to 0. A nested push thus counts only inside the mask
    // around it.
    if (batch.maskDepth > 0 || !hasColor) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, batch.maskDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP,
                    hasColor ? GL_KEEP : (batch.maskRole == MaskRole::Push ? GL_INCR : GL_DECR));
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

void GlCanvasPainter::DrawRun(const RenderFrame& frame, const CanvasBatch& batch, const Run& run,
                              const Matrix4& worldToClip) {
    const Material& material = batch.material ? *batch.material : *Material::DefaultUI();
    const ShaderPass& pass = material.GetShader().passes[0];
    const bool isAllGrey = pass.shading == Shading::CanvasGrey;

    // Small runs all take everything but textures, which keeps the variants to compile few.
    std::string switches = !run.isLarge || run.needs.hasGlyphs ? "GLYPHS " : "";
    switches += !run.isLarge || run.needs.hasGrey || isAllGrey ? "GREY " : "";
    switches += pass.shading == Shading::CanvasShine ? "SHINE " : "";
    switches += batch.maskRole != MaskRole::None ? "MASK " : "";
    switches += ReadsFor(run.needs.slots);

    GlProgram& program = device.Use(GlShaders::canvas, switches);
    SupplySlots(program, run.needs.slots);
    program.Set("worldToClip", worldToClip);
    program.Set("tint", material.GetColor());
    program.Set("greyness", isAllGrey ? 1.0f : 0.0f);
    program.Set("shine", ShineOf(material, frame.seconds));

    const bool isAdditive = pass.blend == ShaderPass::Blend::Additive;
    // Everything that is not additive blends by alpha, even a material whose pass is opaque.
    GlDevice::SetBlend(isAdditive ? pass.blend : ShaderPass::Blend::Alpha);
    device.Draw(run.firstIndex, run.indexCount);
}

}  // namespace Engine
