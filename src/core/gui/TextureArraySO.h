#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextureArray.h"

/// Makes one texture array of a list of equally large textures, and can publish it to every shader.
class TextureArraySO : public Engine::Asset {
public:
    static void Describe(Engine::Type<TextureArraySO>& type);

    /// Built when first asked for. With no textures, or unequal ones, it throws and keeps nothing.
    Engine::Ref<Engine::TextureArray> GetTextureArray();
    operator Engine::Ref<Engine::TextureArray>() { return GetTextureArray(); }

    /// 0 until the array is built.
    int PropertyID() const { return m_propertyID; }

private:
    std::shared_ptr<Engine::TextureArray> Build() const;

    bool globalSetting = true;
    bool generateMipMaps = true;
    int anisoLevel = 1;
    Engine::TextureFilter filterMode = Engine::TextureFilter::Bilinear;
    Engine::TextureWrap textureWrapMode = Engine::TextureWrap::Clamp;
    Engine::TextureFormat textureFormat = Engine::TextureFormat::Rgba8;
    std::string shaderName;  ///< A note for authors: the shader that it is meant for.
    std::string propertyName;
    std::vector<Engine::Ref<Engine::Texture>> textureArray;

    int m_propertyID = 0;
    std::shared_ptr<Engine::TextureArray> m_Texture2DArray;
};
