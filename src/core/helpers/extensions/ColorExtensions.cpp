/*
 * Derives colours from others and compares them. Colours come in by value, so the caller's own is
 * not changed.
 */
#include "core/helpers/extensions/ColorExtensions.h"

#include "engine/base/Numbers.h"

using namespace Engine;

Color ExtensionMethods::ToTransparent(Color color) {
    return color.WithAlpha(0);
}

glm::u8vec4 ExtensionMethods::ToTransparent(glm::u8vec4 color) {
    color.a = 0;
    return color;
}

Color ExtensionMethods::ToGrayscale(Color color) {
    // The weights add up to 1, so white stays white, while pure green becomes a grey of 0.59.
    const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {grey, grey, grey, color.a};
}

Color ExtensionMethods::ChangeBrightness(Color color, float brightness) {
    // At a given hue and saturation, every channel is proportional to the value.
    return (color * brightness).WithAlpha(1);
}

bool ExtensionMethods::Approximate(Color color, Color other, bool ignoreAlpha) {
    return Approximately(color.r, other.r) && Approximately(color.g, other.g) &&
           Approximately(color.b, other.b) && (ignoreAlpha || Approximately(color.a, other.a));
}

bool ExtensionMethods::IsEqualTo(Color color, Color other) {
    // Giving both the same alpha leaves only red, green and blue to decide.
    return color.WithAlpha(1) == other.WithAlpha(1);
}
