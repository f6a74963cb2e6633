/*
 * Copies a list of textures into the slices of one texture array, which is built on the first
 * request and kept for later ones. GetTextureArray holds the cache and can publish the result as a
 * global shader texture, while Build creates the array without changing any member.
 */
#include "core/gui/TextureArraySO.h"

#include "engine/base/Log.h"
#include "engine/content/Type.h"
#include "engine/render/Shader.h"

using namespace Engine;

void TextureArraySO::Describe(Type<TextureArraySO>& type) {
    type.Field("globalSetting", &TextureArraySO::globalSetting);
    type.Field("generateMipMaps", &TextureArraySO::generateMipMaps);
    type.Field("anisoLevel", &TextureArraySO::anisoLevel);
    type.Field("filterMode", &TextureArraySO::filterMode);
    type.Field("textureWrapMode", &TextureArraySO::textureWrapMode);
    type.Field("textureFormat", &TextureArraySO::textureFormat);
    type.Field("shaderName", &TextureArraySO::shaderName);
    type.Field("propertyName", &TextureArraySO::propertyName);
    type.Field("textureArray", &TextureArraySO::textureArray);
    type.Operation("GetTextureArray", &TextureArraySO::GetTextureArray);
}

Ref<TextureArray> TextureArraySO::GetTextureArray() {
    if (!m_Texture2DArray) {
        // If this throws, the property stays unset and the next request tries again.
        m_Texture2DArray = Build();
        m_propertyID = PropertyId(propertyName);
        if (globalSetting) {
            // Done by the request that builds the array, so shaders do not see it until something
            // has asked for it.
            Shader::SetGlobalTexture(m_propertyID, m_Texture2DArray);
        }
    }
    return m_Texture2DArray;
}

std::shared_ptr<TextureArray> TextureArraySO::Build() const {
    if (textureArray.empty()) {
        Log::Error("TextureArray need at least 1 texture.");
        throw std::invalid_argument(fmt::format("The texture array '{}' cannot be built", Name()));
    }

    // For equal textures this ends as their common size. Sizes of 64x32 and 32x64 would give
    // 64x64, which matches neither.
    Vector2Int size{0};
    for (const Ref<Texture> texture : textureArray) {
        size = glm::max(size, texture->Size());
    }

    const int count = static_cast<int>(textureArray.size());
    const Sampling sampling{filterMode, textureWrapMode, generateMipMaps, anisoLevel};
    auto array = CreateAsset<TextureArray>(size, count, textureFormat, sampling);
    for (int slice = 0; slice < count; ++slice) {
        // Slices follow the order of the list, so reordering the textures changes which one a
        // slice index means.
        array->SetSlice(slice, textureArray[slice]->Pixels());
    }
    return array;
}
