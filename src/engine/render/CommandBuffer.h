#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

class Renderer;

/// Drawing into textures, recorded once and run by a camera each frame before it draws its opaque objects.
class CommandBuffer {
public:
    /// Not -1, which is what Shader::FindPass gives for a pass that is not there, and which draws nothing.
    static constexpr int allPasses = -2;

    struct GetTarget {
        int id;
        std::shared_ptr<RenderTexture> texture;
    };
    struct SetTarget {
        int id;
    };
    struct ClearTarget {
        Color color;
    };
    struct Draw {
        Ref<Renderer> renderer;
        Ref<Material> material;
        int pass;
    };
    struct ReleaseTarget {
        int id;
    };
    using Command = std::variant<GetTarget, SetTarget, ClearTarget, Draw, ReleaseTarget>;

    explicit CommandBuffer(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    const std::vector<Command>& Commands() const { return commands; }

    /// Takes a target with a 24-bit depth buffer, and makes it the global texture `id`.
    void GetTemporaryTarget(int id, Vector2Int size, RenderTexture::Format format,
                            TextureFilter filter = TextureFilter::Bilinear);
    void SetRenderTarget(int id) { commands.emplace_back(SetTarget{id}); }
    /// The colour, and the depth to the far plane.
    void ClearRenderTarget(Color color) { commands.emplace_back(ClearTarget{color}); }
    /// Skipped while the renderer is disabled, or once it or the material is gone.
    void DrawRenderer(Ref<Renderer> renderer, Ref<Material> material, int pass = allPasses);
    /// Ends the drawing into it. Shaders can read it for as long as this buffer holds its commands.
    void ReleaseTemporaryTarget(int id) { commands.emplace_back(ReleaseTarget{id}); }

    void Clear() { commands.clear(); }

private:
    std::string name;
    std::vector<Command> commands;
};

}  // namespace Engine
