/*
 * Gives names to shader property ids, layer numbers and a colour. The ids and the colour are
 * compile-time constants, while each layer is a function that asks Engine::Layers when it is
 * called.
 */
#pragma once

#include "engine/base/Color.h"
#include "engine/render/Shader.h"
#include "engine/scene/Layers.h"

namespace Const::ShaderProperty {

inline constexpr int MainColor_ID = Engine::ShaderProperties::color;
inline constexpr int TintColor_ID = Engine::PropertyId("_Tint");
inline constexpr int EmissionColor_ID = Engine::ShaderProperties::emission;
inline constexpr int MainTexture_ID = Engine::ShaderProperties::texture;
inline constexpr int MaskTexture_ID = Engine::PropertyId("_MaskTex");
inline constexpr int SecondTexture_ID = Engine::PropertyId("_SecondTex");
inline constexpr int EmissionTexture_ID = Engine::PropertyId("_EmissionMap");
// The string has to match the property's name in the shader, which here does not resemble the
// constant's name.
inline constexpr int NormalTexture_ID = Engine::PropertyId("_BumpMap");

}  // namespace Const::ShaderProperty

/// Layer numbers, not masks. One that content/layers.yaml does not list is -1.
namespace Const::EngineLayerMask {

inline int Default() {
    return Engine::Layers::defaultLayer;
}

inline int UI() {
    return Engine::Layers::ui;
}

inline int IgnoreRaycast() {
    return Engine::Layers::ignoreRaycast;
}

// To make a mask, shift 1 by the number: layer 3 gives 1 << 3 = 8. Rule out -1 first, since
// shifting by a negative count is undefined.
inline int Player() {
    return Engine::Layers::Find("Player");
}

inline int RenderTextureTarget() {
    return Engine::Layers::Find("RenderTextureTarget");
}

inline int Character() {
    return Engine::Layers::Find("Character");
}

}  // namespace Const::EngineLayerMask

namespace Const::ColorValue {

inline constexpr Engine::Color DefaultHSVColor{0.5f, 0.25f, 0.25f, 0.5f};

}
