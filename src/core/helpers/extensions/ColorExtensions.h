#pragma once

#include <glm/gtc/type_precision.hpp>

#include "engine/base/Color.h"

namespace ExtensionMethods {

Engine::Color ToTransparent(Engine::Color color);
/// The same for a colour of four bytes.
glm::u8vec4 ToTransparent(glm::u8vec4 color);

/// Keeps the alpha.
Engine::Color ToGrayscale(Engine::Color color);
/// Keeps hue and saturation. The result is opaque, and its channels may pass 1.
Engine::Color ChangeBrightness(Engine::Color color, float brightness);

bool Approximate(Engine::Color color, Engine::Color other, bool ignoreAlpha = false);
/// Exactly, whatever their alphas.
bool IsEqualTo(Engine::Color color, Engine::Color other);

}  // namespace ExtensionMethods
