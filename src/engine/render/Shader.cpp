/*
 * Looks up the built-in shaders by name and keeps the textures that materials fall back on. The
 * shaders are a constant table whose entries point at constant lists of passes, so what Find
 * returns stays good for the whole run. The global textures are the only state that changes here.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Static.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

using enum ShaderPass::Shading;
using enum ShaderPass::Blend;

// The order counts, as a camera takes the first pass: FindPass("ShadowCaster") gives 1 for this
// list and -1 for the blended ones.
constexpr ShaderPass lit[] = {{"Forward", Lit}, {"ShadowCaster", Depth}};
constexpr ShaderPass unlit[] = {{"Forward", Unlit}, {"ShadowCaster", Depth}};
constexpr ShaderPass litTransparent[] = {{"Forward", Lit, Alpha}};
constexpr ShaderPass transparent[] = {{"Forward", Unlit, Alpha}};
constexpr ShaderPass additive[] = {{"Forward", Unlit, Additive}};
constexpr ShaderPass canvas[] = {{"Forward", Canvas, Alpha}};
constexpr ShaderPass canvasGrey[] = {{"Forward", CanvasGrey, Alpha}};
constexpr ShaderPass canvasShine[] = {{"Forward", CanvasShine, Alpha}};
constexpr ShaderPass depthNormals[] = {{"DepthNormals", DepthNormals}};

constexpr Shader shaders[] = {
    {"Lit", RenderQueues::opaque, lit},
    {"Unlit", RenderQueues::opaque, unlit},
    {"LitTransparent", RenderQueues::transparent, litTransparent},
    {"Transparent", RenderQueues::transparent, transparent},
    {"Additive", RenderQueues::transparent, additive},
    {"UI", RenderQueues::transparent, canvas},
    {"UIGrey", RenderQueues::transparent, canvasGrey},
    {"UIShine", RenderQueues::transparent, canvasShine},
    {"Legacy Shaders/VertexLit", RenderQueues::opaque, lit},
    {"Hidden/Internal-DepthNormalsTexture", RenderQueues::opaque, depthNormals},
};

Static<std::unordered_map<int, Ref<Texture>>> globalTextures;

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    const Shader* found = std::ranges::find(shaders, name, &Shader::name);
    // A miss is the end of the table, which must not reach the caller as a pointer to an entry.
    return found == std::end(shaders) ? nullptr : found;
}

void Shader::SetGlobalTexture(int id, Ref<Texture> texture) {
    (*globalTextures)[id] = texture;
}

Ref<Texture> Shader::GlobalTexture(int id) {
    // Looking up with find keeps a mere question from adding an empty entry, which the index
    // operator would do.
    const auto found = globalTextures->find(id);
    return found == globalTextures->end() ? nullptr : found->second;
}

int Shader::FindPass(std::string_view passName) const {
    const auto found = std::ranges::find(passes, passName, &ShaderPass::name);
    return found == passes.end() ? -1 : static_cast<int>(found - passes.begin());
}

}  // namespace Engine
