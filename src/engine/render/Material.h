#pragma once

#include <optional>
#include <string>

#include "engine/object/Asset.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"

namespace Engine {

/// A shader with its values: what a surface looks like. Instantiate makes a copy that is safe to change.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    /// What a mesh without a material is drawn with.
    static Ref<Material> Default();
    /// What a graphic without a material of its own is drawn with.
    static Ref<Material> DefaultUI();

    /// Lit and white.
    Material() = default;
    explicit Material(const Shader& shader);

    const Shader& GetShader() const;
    /// Its shader's, unless it has been given one.
    int RenderQueue() const { return renderQueue.value_or(GetShader().renderQueue); }
    void SetRenderQueue(int value) { renderQueue = value; }

    /// The "_Color" property; white until it is set.
    Color GetColor() const;
    void SetColor(Color value) { properties.SetColor(ShaderProperties::color, value); }

    MaterialPropertyBlock& Properties() { return properties; }
    const MaterialPropertyBlock& Properties() const { return properties; }

    void OnAfterDeserialize() { shader = nullptr; }

private:
    void CheckShader() const;

    std::string shaderName = "Lit";
    std::optional<int> renderQueue;
    MaterialPropertyBlock properties;

    mutable const Shader* shader = nullptr;
};

}  // namespace Engine
