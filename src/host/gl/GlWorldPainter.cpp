/*
 * Turns a frame's draw lists into GL calls, in two stages. Prepare uploads the instances and loose
 * triangles, then renders shadows and the passes that go into textures; Draw paints a camera's
 * pass from those same buffers, so it must follow Prepare. Both go through DrawCalls, where Coat
 * chooses the shader and the blend and depth state before the geometry is drawn. Outlines use a
 * program of their own and the stencil buffer, between the opaque and the blended calls.
 */
#include "host/gl/GlWorldPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/RenderTexture.h"
#include "host/gl/GlShaders.h"

namespace Engine {
namespace {

using Blend = ShaderPass::Blend;
using Shading = ShaderPass::Shading;
using Depth = GlDevice::Depth;
using Faces = GlDevice::Faces;

// An outline is pulled towards the eye by these shares of its mesh's size. What lies on the mesh, such as a
// chain, then counts as part of it, and the line shows on the near edge of a neighbour that hides its foot.
constexpr float pullOfWhole = 0.2f;
constexpr float pullOfFlanks = 1;

void SupplyLens(GlProgram& program, const Lens& lens) {
    program.Set("worldToClip", lens.projection * lens.worldToView);
    program.Set("worldToView", lens.worldToView);
    program.Set("farPlane", lens.farPlane);
    // The w tells the two kinds of camera apart: 0 marks a direction towards the eye, the same for
    // the whole picture, and 1 a position.
    program.Set("eye",
                lens.view.isOrthographic ? Vector4(-lens.view.forward, 0) : Vector4(lens.view.position, 1));
}

void SupplyLighting(GlProgram& program, const Lighting& lighting) {
    program.Set("toKey", -Normalized(lighting.direction));
    program.Set("keyColor", lighting.color);
    program.Set("skyColor", lighting.skyColor);
    program.Set("groundColor", lighting.groundColor);
}

}  // namespace

void GlWorldPainter::Prepare(const RenderFrame& frame) {
    instances.Fill(frame.instances);
    loose.Fill(frame.looseVertices,
               {{0, 3, offsetof(LooseVertex, position)},
                {2, 2, offsetof(LooseVertex, uv)},
                {3, 4, offsetof(LooseVertex, color)}},
               frame.looseIndices);

    // Shadows come before the target passes, whose lit surfaces already sample the map through
    // Coat.
    if (!frame.shadows.blobs.empty()) {
        shadowMap.Draw(frame.shadows);
    }
    for (const TargetPass& pass : frame.targets) {
        device.textures.DrawInto(*pass.target);
        if (pass.clearColor) {
            GlDevice::Clear(*pass.clearColor);
            GlDevice::ClearDepthAndStencil();
        }
        DrawCalls(frame, pass.lens, pass.draws);
    }
}

void GlWorldPainter::Draw(const RenderFrame& frame, const CameraPass& pass) {
    GlDevice::ClearDepthAndStencil();
    DrawCalls(frame, pass.lens, pass.opaque);
    if (!pass.outlines.empty()) {
        DrawOutlines(frame, pass);
    }
    // Blended calls test depth without writing it, so they need the opaque depths in place first.
    DrawCalls(frame, pass.lens, pass.blended);
}

void GlWorldPainter::DrawCalls(const RenderFrame& frame, const Lens& lens,
                               const std::vector<DrawCall>& calls) {
    for (const DrawCall& call : calls) {
        if (const auto* meshes = std::get_if<MeshBatch>(&call)) {
            Coat(frame, lens, meshes->coating, false);
            // Bind is evaluated before DrawInstances runs, so the instance attributes land in this
            // mesh's vertex array.
            DrawInstances(*meshes, device.meshes.Bind(*meshes->mesh));
        } else if (const auto* triangles = std::get_if<TriangleBatch>(&call)) {
            Coat(frame, lens, triangles->coating, true);
            GlDevice::SetFaces(Faces::Both);
            loose.Bind();
            device.Draw(triangles->firstIndex, triangles->indexCount);
        } else {
            canvases.Draw(frame, *std::get<const CanvasDrawList*>(call), lens.projection * lens.worldToView);
        }
    }
}

void GlWorldPainter::Coat(const RenderFrame& frame, const Lens& lens, const Coating& coating, bool isLoose) {
    const ShaderPass& pass = *coating.pass;
    const bool isLit = pass.shading == Shading::Lit;
    const bool isShadowed = isLit && !frame.shadows.blobs.empty();

    // The switches pick a variant of the surface shader: a lit mesh that is not opaque, with a
    // plain texture, in a frame with shadow blobs, gives "LIT SHADOWED BLENDED TEXTURED".
    std::string switches = isLoose ? "LOOSE " : "";
    switches += isLit ? "LIT " : "";
    switches += isShadowed ? "SHADOWED " : "";
    switches += pass.blend != Blend::Opaque ? "BLENDED " : "";
    if (pass.shading == Shading::DepthNormals) {
        switches += "DEPTH_NORMALS";
    } else if (coating.texture && pass.shading != Shading::Depth) {
        switches += device.textures.Bind(*coating.texture, 0) ? "TEXTURED SLICED" : "TEXTURED";
    }

    GlProgram& program = device.Use(GlShaders::surface, switches);
    SupplyLens(program, lens);
    SupplyLighting(program, frame.lighting);
    program.Set("tiling", coating.tiling);
    program.Set("slice", coating.slice);
    if (isShadowed) {
        shadowMap.Supply(program, frame);
    }

    GlDevice::SetBlend(pass.blend);
    GlDevice::SetDepth(pass.blend == Blend::Opaque ? Depth::TestAndWrite : Depth::Test);
}

void GlWorldPainter::DrawInstances(const MeshBatch& batch, int indexCount) {
    instances.FeedInstances({{6, 4, offsetof(MeshInstance, rows)},
                             {7, 4, offsetof(MeshInstance, rows) + sizeof(Vector4)},
                             {8, 4, offsetof(MeshInstance, rows) + 2 * sizeof(Vector4)},
                             {9, 4, offsetof(MeshInstance, color)},
                             {10, 4, offsetof(MeshInstance, emission)}},
                            batch.firstInstance);
    GlDevice::SetFaces(batch.isMirrored ? Faces::MirroredFront : Faces::Front);
    device.Draw(0, indexCount, batch.instanceCount);
}

/// Marks the meshes in the stencil buffer, and then draws them grown by the line's width wherever that is not
/// marked. The line marks its own pixels too, so that a translucent one is even.
void GlWorldPainter::DrawOutlines(const RenderFrame& frame, const CameraPass& pass) {
    GlProgram& program = device.Use(GlShaders::outline);
    SupplyLens(program, pass.lens);
    GlDevice::SetBlend(Blend::Alpha);
    glEnable(GL_STENCIL_TEST);
    // Both passes draw where the stencil is not yet 1 and set it to 1; a fragment that fails the
    // depth test leaves it unmarked.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    // Marking the meshes of all outlines before the first line keeps a line from crossing the
    // marked part of a neighbour. The line pass comes last and so leaves colour writes switched
    // on.
    for (const bool isLine : {false, true}) {
        glColorMask(isLine, isLine, isLine, isLine);
        for (const auto& [meshes, width, isVisibleOnly] : pass.outlines) {
            // The edge of a cube with the same diagonal: extents of (1, 1, 1) have the square root
            // of 3 as their length, which gives 2.
            const float size = 2 * glm::length(meshes.mesh->GetBounds().extents) / std::sqrt(3.0f);
            // Clip space is 2 wide, so a width of 3 in a frame 1200 wide becomes 0.005.
            program.Set("growth", isLine ? 2 * width / Vector2(frame.size) : Vector2(0));
            program.Set("pull", Vector2(pullOfWhole, isLine ? pullOfFlanks : 0) * size);
            GlDevice::SetDepth(isVisibleOnly ? Depth::Test : Depth::Ignore);
            DrawInstances(meshes, device.meshes.BindForOutline(*meshes.mesh));
        }
    }

    glDisable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace Engine
