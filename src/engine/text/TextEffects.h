#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"

namespace Engine {

template <class T>
class Type;

// Both are measured in ems, so that they grow and shrink with the text, and are off while their colour is
// transparent. Content may give just the colour.

/// A round band around the letters.
struct TextOutline {
    static void Describe(Type<TextOutline>& type);

    Color color;
    float width = 0.09f;  ///< Up to about 0.16.
};

/// A copy of the letters and their outline, behind them.
struct TextShadow {
    static void Describe(Type<TextShadow>& type);

    Color color;
    Vector2 offset{0, -0.07f};
};

}  // namespace Engine
