#pragma once

#include <span>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace Engine {

class Sprite;
class SpriteSet;

/// A character or a picture, with its measures in canvas units.
struct TextPiece {
    enum class Kind { Nothing, Letter, Hyphen, Space, LineEnd, Picture };

    /// At the end of a line, these take no room.
    bool IsBlank() const { return kind == Kind::Space || kind == Kind::LineEnd; }

    Kind kind = Kind::Nothing;
    Glyph glyph;
    float weight = 0;  ///< How far the glyph is grown, in ems.
    Ref<Sprite> sprite;
    Vector2 spriteSize;
    float fontSize = 0;
    float rise = 0;  ///< Above the baseline.
    float gap = 0;   ///< Kerning and letter spacing before it, unless it begins a line.
    float advance = 0;
};

struct ShapingStyle {
    Ref<Font> font;          ///< None for the default.
    Ref<SpriteSet> sprites;  ///< None for the default.
    float fontSize = 0;
    float letterSpacing = 0;  ///< In ems.
};

/// One piece for each item. A picture that the sprite set lacks takes no room, and is warned of.
std::vector<TextPiece> ShapeText(std::span<const TextItem> items, const ShapingStyle& style);

}  // namespace Engine
