#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Renderer.h"

/// While enabled, has the main camera draw chosen renderers into a depth texture and a depth-and-normals
/// texture ahead of its own picture. Shaders read the two as global textures.
class CustomDepthTextureRenderer : public Engine::Component {
public:
    enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2 };

    friend void Describe(Engine::Enum<DepthTextureMode>& type) {
        type.Flags()
            .Members<DepthTextureMode::None, DepthTextureMode::Depth, DepthTextureMode::DepthNormals>();
    }

    static constexpr std::string_view ShadowCasterPassName = "ShadowCaster";
    static constexpr std::string_view BufferUpdateDepthTextureName = "UpdateDepthTexture";
    static constexpr std::string_view BufferDepthNormalsTextureName = "UpdateDepthNormalsTexture";
    static constexpr std::string_view DepthNormalsTextureShader = "Hidden/Internal-DepthNormalsTexture";
    static constexpr std::string_view DepthTextureShader = "Legacy Shaders/VertexLit";
    static constexpr int DepthTexture_ID = Engine::PropertyId("_CustomCameraDepthTexture");
    static constexpr int DepthNormalsTexture_ID = Engine::PropertyId("_CustomCameraDepthNormalsTexture");

    static void Describe(Engine::Type<CustomDepthTextureRenderer>& type);

    /// It is drawn from the next refresh on, unless its material is a blended one.
    void AddRenderer(Engine::Ref<Engine::Renderer> renderer);
    /// Adds and refreshes.
    void OnAddRenderer(Engine::Ref<Engine::Renderer> renderer);
    void RefreshCommandBuffer();

protected:
    void OnWake() override;
    void OnEnable() override { AddCommandBuffers(); }
    void OnDisable() override { RemoveCommandBuffers(); }

private:
    /// How one of the two textures is drawn.
    struct Recipe {
        DepthTextureMode mode;
        std::string_view name;
        int textureId;
        Engine::RenderTexture::Format format;
        Engine::Color clearColor;
        Engine::Ref<Engine::Material> material;
        int pass;
    };

    void AddCommandBuffers();
    void AddCommandBuffer(const Recipe& recipe);
    void RemoveCommandBuffers();

    DepthTextureMode m_DepthTextureMode = DepthTextureMode::None;
    std::vector<Engine::Ref<Engine::Renderer>> m_InitialRenderers;

    Engine::Ref<Engine::Camera> m_MainCamera;
    std::shared_ptr<Engine::Material> m_DepthMaterial;
    std::shared_ptr<Engine::Material> m_DepthNormalsMaterial;
    /// By render queue, and within one by world z.
    std::map<int, std::vector<Engine::Ref<Engine::Renderer>>> m_RenderersDictionary;
    std::map<DepthTextureMode, std::shared_ptr<Engine::CommandBuffer>> m_CommandBufferDictionary;
};
