#pragma once

#include "engine/object/Asset.h"

namespace Engine {

class Typeface;

/// One shape of one typeface. Good for as long as the application runs.
struct Glyph {
    const Typeface* typeface = nullptr;
    int index = 0;

    friend auto operator<=>(Glyph, Glyph) = default;
};

/// The letters that a text is written in. Lengths are in ems: fractions of the font size.
class Font : public Asset {
public:
    enum class Face { Bold, Medium };

    // A line is as high as these two together, which puts capitals and digits in its very middle.
    static constexpr float ascent = 0.925f;
    static constexpr float descent = 0.225f;
    static constexpr float capHeight = 0.7f;

    static void Describe(Type<Font>& type);

    /// What a text without a font uses.
    static Ref<Font> Default();

    /// From the fallback typeface when its own lacks the character, and an empty box when both do.
    Glyph GlyphOf(char32_t character) const;
    float Advance(Glyph glyph) const;
    float Kerning(Glyph left, Glyph right) const;
    /// How far the glyph is grown on every side.
    float WeightOf(Glyph glyph) const;

private:
    const Typeface& OwnTypeface() const;

    Face face = Face::Bold;
    float weight = 0.018f;
};

}  // namespace Engine
