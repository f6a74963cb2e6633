/*
 * Records command buffers that draw chosen renderers with replacement materials, and attaches them
 * to the main camera. Waking creates the materials and files the initial renderers by queue, which
 * has to happen before enabling records the buffers. A buffer is a fixed recording, so a renderer
 * added later needs a refresh, which removes the buffers and builds them anew.
 */
#include "core/gui/CustomDepthTextureRenderer.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

/// A normal that faces the camera, at the far plane.
const Color emptyDepthNormals{0.5f, 0.5f, 1, 1};

}  // namespace

void CustomDepthTextureRenderer::Describe(Type<CustomDepthTextureRenderer>& type) {
    type.Field("depthTextureMode", &CustomDepthTextureRenderer::m_DepthTextureMode);
    type.Field("initialRenderers", &CustomDepthTextureRenderer::m_InitialRenderers);
    type.Operation("AddRenderer", &CustomDepthTextureRenderer::AddRenderer);
    type.Operation("OnAddRenderer", &CustomDepthTextureRenderer::OnAddRenderer);
    type.Operation("RefreshCommandBuffer", &CustomDepthTextureRenderer::RefreshCommandBuffer);
}

void CustomDepthTextureRenderer::OnWake() {
    m_MainCamera = Camera::Main();
    m_DepthMaterial = CreateAsset<Material>(*Shader::Find(DepthTextureShader));
    m_DepthNormalsMaterial = CreateAsset<Material>(*Shader::Find(DepthNormalsTextureShader));
    for (const Ref<Renderer> renderer : m_InitialRenderers) {
        AddRenderer(renderer);
    }
}

void CustomDepthTextureRenderer::AddRenderer(Ref<Renderer> renderer) {
    const Ref<Material> material = renderer->SharedMaterial();
    // A renderer without a material is filed under the queue of the default one.
    const int queue = (material ? material : Material::Default())->RenderQueue();
    if (queue >= RenderQueues::firstBlended) {
        return;
    }

    std::vector<Ref<Renderer>>& renderers = m_RenderersDictionary[queue];
    // Drops renderers that are gone, because the sort below reads the transform of each. Only the
    // queue being added to is cleared.
    std::erase_if(renderers, [](Ref<Renderer> other) { return !other; });
    renderers.push_back(renderer);
    // Stable, so renderers at the same z keep the order in which they were added. Positions are
    // read only now: one that moves later keeps its place until the next addition to its queue.
    std::ranges::stable_sort(renderers, {},
                             [](Ref<Renderer> each) { return each->GetTransform()->Position().z; });
}

void CustomDepthTextureRenderer::OnAddRenderer(Ref<Renderer> renderer) {
    AddRenderer(renderer);
    RefreshCommandBuffer();
}

void CustomDepthTextureRenderer::RefreshCommandBuffer() {
    // While disabled there is nothing to rebuild, since enabling records from the lists as they
    // are then.
    if (IsActiveAndEnabled()) {
        RemoveCommandBuffers();
        AddCommandBuffers();
    }
}

void CustomDepthTextureRenderer::AddCommandBuffers() {
    const Recipe recipes[] = {
        {.mode = DepthTextureMode::Depth,
         .name = BufferUpdateDepthTextureName,
         .textureId = DepthTexture_ID,
         .format = RenderTexture::Format::Depth,
         .clearColor = {0, 0, 0, 0},
         .material = m_DepthMaterial,
         .pass = m_DepthMaterial->GetShader().FindPass(ShadowCasterPassName)},
        {.mode = DepthTextureMode::DepthNormals,
         .name = BufferDepthNormalsTextureName,
         .textureId = DepthNormalsTexture_ID,
         .format = RenderTexture::Format::Rgba8,
         .clearColor = emptyDepthNormals,
         .material = m_DepthNormalsMaterial,
         .pass = CommandBuffer::allPasses},
    };
    for (const Recipe& recipe : recipes) {
        // The mode is a set of flags: 1 records the depth buffer, 2 the one with normals, 3 both
        // and 0 neither.
        if (HasFlag(m_DepthTextureMode, recipe.mode)) {
            AddCommandBuffer(recipe);
        }
    }
}

void CustomDepthTextureRenderer::AddCommandBuffer(const Recipe& recipe) {
    const auto buffer = std::make_shared<CommandBuffer>(std::string(recipe.name));
    // The size is read at recording time and stays in the buffer until the next refresh.
    buffer->GetTemporaryTarget(recipe.textureId, m_MainCamera->PixelSize(), recipe.format);
    buffer->SetRenderTarget(recipe.textureId);
    buffer->ClearRenderTarget(recipe.clearColor);
    // The map iterates in ascending order, so lower queues are drawn first.
    for (const auto& [queue, renderers] : m_RenderersDictionary) {
        for (const Ref<Renderer> renderer : renderers) {
            buffer->DrawRenderer(renderer, recipe.material, recipe.pass);
        }
    }
    buffer->ReleaseTemporaryTarget(recipe.textureId);

    m_MainCamera->AddCommandBuffer(buffer);
    // Kept so that removal can hand the camera this same buffer.
    m_CommandBufferDictionary[recipe.mode] = buffer;
}

void CustomDepthTextureRenderer::RemoveCommandBuffers() {
    // The camera may be gone before this component is disabled. The map is emptied either way.
    if (m_MainCamera) {
        for (const auto& [mode, buffer] : m_CommandBufferDictionary) {
            m_MainCamera->RemoveCommandBuffer(buffer);
        }
    }
    m_CommandBufferDictionary.clear();
}
