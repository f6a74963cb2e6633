#pragma once

#include <map>
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "host/gl/GlMeshes.h"
#include "host/gl/GlProgram.h"
#include "host/gl/GlTextures.h"

namespace Engine {

/// What the painters share: the programs, the copies of assets, and the counted draw call.
///
/// Between painters the stencil and scissor tests are off and every channel is writable. Each sets the rest
/// of the state for itself.
class GlDevice {
public:
    enum class Depth { Ignore, Test, TestAndWrite };
    enum class Faces { Both, Front, MirroredFront };

    /// Compiled when first used.
    GlProgram& Use(const GlSource& source, const std::string& switches = "");

    static void SetBlend(ShaderPass::Blend blend);
    static void SetDepth(Depth depth);
    static void SetFaces(Faces faces);
    static void Clear(Color color);
    static void ClearDepthAndStencil();

    /// Triangles of the vertex array that is bound.
    void Draw(int firstIndex, int indexCount, int instanceCount = 1);
    RenderStats TakeStats() { return std::exchange(stats, {}); }

    GlTextures textures;
    GlMeshes meshes;

private:
    std::map<const GlSource*, std::map<std::string, GlProgram>> programs;
    RenderStats stats;
};

}  // namespace Engine
