#include "engine/text/Font.h"

#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/text/FontFiles.h"
#include "engine/text/Typeface.h"

namespace Engine {
namespace {

/// Opened when first needed.
template <std::span<const uint8_t> (*File)()>
const Typeface& BuiltIn() {
    struct Opened {
        Typeface typeface{File()};
    };
    static Static<Opened> opened;
    return opened->typeface;
}

Static<std::shared_ptr<Font>> defaultFont;

}  // namespace

void Font::Describe(Type<Font>& type) {
    type.Field("face", &Font::face);
    type.Field("weight", &Font::weight);
}

Ref<Font> Font::Default() {
    if (!*defaultFont) {
        *defaultFont = CreateAsset<Font>();
    }
    return *defaultFont;
}

Glyph Font::GlyphOf(char32_t character) const {
    if (const int index = OwnTypeface().GlyphOf(character)) {
        return {&OwnTypeface(), index};
    }
    const Typeface& fallback = BuiltIn<FontFiles::Fallback>();
    return {&fallback, fallback.GlyphOf(character)};
}

float Font::Advance(Glyph glyph) const {
    // Half of the growth comes out of the gap between letters. An accent that takes no room stays so.
    const float advance = glyph.typeface->Advance(glyph.index);
    return advance > 0 ? advance + WeightOf(glyph) : 0;
}

float Font::Kerning(Glyph left, Glyph right) const {
    return left.typeface == right.typeface ? left.typeface->Kerning(left.index, right.index) : 0;
}

float Font::WeightOf(Glyph glyph) const {
    // The fallback is heavy enough as it is.
    return glyph.typeface == &OwnTypeface() ? weight : 0;
}

const Typeface& Font::OwnTypeface() const {
    return face == Face::Bold ? BuiltIn<FontFiles::Bold>() : BuiltIn<FontFiles::Medium>();
}

}  // namespace Engine
