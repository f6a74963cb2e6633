#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace Quenloft::Optimizations {

/// Gives the mesh renderer on its object shader values of its own, so that objects which look different can
/// still share one material.
class MaterialPropertySetter : public Engine::Component {
public:
    enum class PropertyType { Color, Vector, Float, Range, Texture };

    /// One shader value. Its type says which of the value fields applies.
    struct MaterialProperty {
        static void Describe(Engine::Type<MaterialProperty>& type);

        MaterialProperty() = default;
        explicit MaterialProperty(PropertyType type) : type(type) {}
        MaterialProperty(PropertyType type, int propertyID, Engine::Ref<Engine::Texture> texture,
                         float floatValue, Engine::Vector4 vectorValue, Engine::Color colorValue);

        /// Content gives the name, from which this derives the id. Code gives the id itself.
        void OnAfterDeserialize();
        void StoreIn(Engine::MaterialPropertyBlock& block) const;

        PropertyType type = PropertyType::Color;
        std::string propertyName;
        int propertyID = -1;
        float floatValue = 0;
        Engine::Vector4 vectorValue{0};
        Engine::Color colorValue{0, 0, 0, 0};
        std::shared_ptr<Engine::Texture> texture;
    };

    static void Describe(Engine::Type<MaterialPropertySetter>& type);

    Engine::Ref<Engine::MeshRenderer> GetMeshRenderer();
    /// The latest value of each id, the latest last.
    const std::vector<MaterialProperty>& MaterialProperties() const { return m_MaterialProperties; }

    /// The renderer's other values stay, whoever set them.
    void UpdateProperty(MaterialProperty property);
    void UpdateProperties(std::vector<MaterialProperty> properties);

protected:
    void OnWake() override;

private:
    std::vector<MaterialProperty> m_MaterialProperties;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
};

}  // namespace Quenloft::Optimizations
