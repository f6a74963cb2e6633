/*
 * Reads materials from content and finds their shaders. GatherProperties moves the shader's values
 * under one node, which the codec reads entry by entry into a property block. The shader is stored
 * by name, and looked up when it is first needed.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

template <class T>
T ReadValue(Reader& reader, const DataNode& node) {
    // Value-initialised, so that whatever the codec leaves untouched is not garbage.
    T value{};
    Codec<T>::Read(reader, node, value);
    return value;
}

void ReadProperty(Reader& reader, const DataNode& node, MaterialPropertyBlock& block) {
    namespace Id = ShaderProperties;
    const std::string& key = node.Key();
    if (key == "color" || key == "emission") {
        block.SetColor(key == "color" ? Id::color : Id::emission, ReadValue<Color>(reader, node));
    } else if (key == "texture") {
        block.SetTexture(Id::texture, ReadValue<Ref<Texture>>(reader, node));
    } else if (key == "tiling") {
        // Content gives two numbers, and the rest are zero: 2 and 3 become (2, 3, 0, 0).
        block.SetVector(Id::tiling, {ReadValue<Vector2>(reader, node), 0, 0});
    } else if (key == "gloss" || key == "width") {
        block.SetFloat(key == "gloss" ? Id::gloss : Id::width, ReadValue<float>(reader, node));
    } else {
        // Misspelt fields of the material end up here as well, since GatherProperties passes on
        // every key it does not know.
        throw DataError(node.GetPlace(), fmt::format("Material has no field '{}'", key));
    }
}

/// Content writes the shader's values beside the material's own fields.
DataNode GatherProperties(const DataNode& node) {
    DataNode fields = DataNode::Map(node.GetPlace());
    DataNode properties = DataNode::Map(node.GetPlace());
    for (const DataNode& entry : node.Entries()) {
        // For example, shader, color and gloss become shader and properties, with color and gloss
        // inside the latter.
        const bool isField = entry.Key() == "shader" || entry.Key() == "renderQueue";
        (isField ? fields : properties).Add(entry.Key(), entry);
    }
    fields.Add("properties", std::move(properties));
    return fields;
}

Static<std::shared_ptr<Material>> defaultLit;
Static<std::shared_ptr<Material>> defaultUI;

// The static pointer owns the material, so the returned Ref does not have to keep it alive. The
// shader must exist, as the result of the look-up is dereferenced at once.
Ref<Material> MadeOnce(std::shared_ptr<Material>& material, std::string_view shaderName) {
    if (!material) {
        material = CreateAsset<Material>(*Shader::Find(shaderName));
    }
    return material;
}

}  // namespace

template <>
struct Codec<MaterialPropertyBlock> : Detail::CopiedAsItIs<MaterialPropertyBlock>,
                                      Detail::NeverSaved<MaterialPropertyBlock> {
    static void Read(Reader& reader, const DataNode& node, MaterialPropertyBlock& block) {
        for (const DataNode& entry : node.Entries()) {
            ReadProperty(reader, entry, block);
        }
    }
};

void Material::Describe(Type<Material>& type) {
    type.Shorthand(&GatherProperties);
    type.Field("shader", &Material::shaderName);
    type.Field("renderQueue", &Material::renderQueue);
    type.Field("properties", &Material::properties);
    type.Check(&Material::CheckShader);
}

Ref<Material> Material::Default() {
    return MadeOnce(*defaultLit, "Lit");
}

Ref<Material> Material::DefaultUI() {
    return MadeOnce(*defaultUI, "UI");
}

Material::Material(const Shader& shader) : shaderName(shader.name) {}

const Shader& Material::GetShader() const {
    // Looked up on the first call and kept from then on. CheckShader throws for an unknown name,
    // so the dereference below is not reached without a shader.
    if (!shader) {
        CheckShader();
        shader = Shader::Find(shaderName);
    }
    return *shader;
}

// The material's own colour, without the renderer's property block, which DrawSorter::ColorOf puts
// first.
Color Material::GetColor() const {
    return properties.FindColor(ShaderProperties::color).value_or(Color::White());
}

void Material::CheckShader() const {
    if (!Shader::Find(shaderName)) {
        throw InvalidField("shader", fmt::format("there is no shader '{}'", shaderName));
    }
}

}  // namespace Engine
