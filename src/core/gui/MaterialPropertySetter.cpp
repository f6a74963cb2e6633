/*
 * Writes shader values into the renderer's property block and leaves its material alone. Waking
 * builds a block from the listed properties. Later updates change one value in the renderer's
 * current block and record it in the same list, so the list follows what was set through this
 * component.
 */
#include "core/gui/MaterialPropertySetter.h"

#include <algorithm>

#include "engine/content/Type.h"

using namespace Engine;

namespace Quenloft::Optimizations {

void MaterialPropertySetter::MaterialProperty::Describe(Type<MaterialProperty>& type) {
    type.Field("type", &MaterialProperty::type);
    type.Field("propertyName", &MaterialProperty::propertyName);
    type.Field("propertyID", &MaterialProperty::propertyID);
    type.Field("floatValue", &MaterialProperty::floatValue);
    type.Field("vectorValue", &MaterialProperty::vectorValue);
    type.Field("colorValue", &MaterialProperty::colorValue);
    type.Field("texture", &MaterialProperty::texture);
}

// The name stays empty, so OnAfterDeserialize leaves the given id as it is. The property shares
// ownership of the texture.
MaterialPropertySetter::MaterialProperty::MaterialProperty(PropertyType type, int propertyID,
                                                           Ref<Texture> texture, float floatValue,
                                                           Vector4 vectorValue, Color colorValue)
    : type(type),
      propertyID(propertyID),
      floatValue(floatValue),
      vectorValue(vectorValue),
      colorValue(colorValue),
      texture(texture.Share()) {}

void MaterialPropertySetter::MaterialProperty::OnAfterDeserialize() {
    if (!propertyName.empty()) {
        propertyID = PropertyId(propertyName);
    }
}

void MaterialPropertySetter::MaterialProperty::StoreIn(MaterialPropertyBlock& block) const {
    // Only the field that belongs to the type is read, so the others may hold anything. Float and
    // Range are stored alike, and no limits are applied to a range.
    switch (type) {
        case PropertyType::Color:
            block.SetColor(propertyID, colorValue);
            break;
        case PropertyType::Vector:
            block.SetVector(propertyID, vectorValue);
            break;
        case PropertyType::Float:
        case PropertyType::Range:
            block.SetFloat(propertyID, floatValue);
            break;
        case PropertyType::Texture:
            block.SetTexture(propertyID, texture);
            break;
    }
}

void MaterialPropertySetter::Describe(Type<MaterialPropertySetter>& type) {
    type.Field("materialProperties", &MaterialPropertySetter::m_MaterialProperties);
    type.Field("meshRenderer", &MaterialPropertySetter::m_MeshRenderer);
    type.Operation("UpdateProperty", &MaterialPropertySetter::UpdateProperty);
    type.Operation("UpdateProperties", &MaterialPropertySetter::UpdateProperties);
}

Ref<MeshRenderer> MaterialPropertySetter::GetMeshRenderer() {
    // Falls back to the renderer on the same object when content names none, and remembers it. As
    // long as none is found, each call looks again.
    if (!m_MeshRenderer) {
        m_MeshRenderer = GetComponent<MeshRenderer>();
    }
    return m_MeshRenderer;
}

void MaterialPropertySetter::OnWake() {
    // Starts empty, so unlike UpdateProperty it does not carry over values the renderer already
    // had.
    MaterialPropertyBlock block;
    for (const MaterialProperty& property : m_MaterialProperties) {
        property.StoreIn(block);
    }
    GetMeshRenderer()->SetPropertyBlock(std::move(block));
}

void MaterialPropertySetter::UpdateProperty(MaterialProperty property) {
    // Setting a block replaces the old one as a whole, so the current block is read, changed in
    // one place and written back.
    MaterialPropertyBlock block = GetMeshRenderer()->PropertyBlock();
    property.StoreIn(block);
    GetMeshRenderer()->SetPropertyBlock(std::move(block));

    const auto earlier =
        std::ranges::find(m_MaterialProperties, property.propertyID, &MaterialProperty::propertyID);
    // The earlier entry goes and the new one is appended: with ids 4, 7 and 9 listed, an update of
    // 7 leaves 4, 9, 7.
    if (earlier != m_MaterialProperties.end()) {
        m_MaterialProperties.erase(earlier);
    }
    // Moved from only now, since the block and the search above still needed it.
    m_MaterialProperties.push_back(std::move(property));
}

void MaterialPropertySetter::UpdateProperties(std::vector<MaterialProperty> properties) {
    // Applied in order, so if an id occurs twice the last value stays.
    for (MaterialProperty& property : properties) {
        UpdateProperty(std::move(property));
    }
}

}  // namespace Quenloft::Optimizations
