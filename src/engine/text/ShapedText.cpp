/*
 * Turns parsed items into measured pieces, which the layout then places and the mesh draws.
 * ShapeText sets a piece's size and rise first, since ShapeSprite and ShapeCharacter scale by that
 * size. What they leave untouched keeps its default, a Nothing of no width, so pieces and items
 * share their indices.
 */
#include "engine/text/ShapedText.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/SpriteSet.h"

namespace Engine {
namespace {

using Kind = TextPiece::Kind;

/// On either side of a picture, in ems.
constexpr float spriteMargin = 0.08f;

bool IsInvisible(char32_t character) {
    const auto isIn = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    // Control codes, the soft hyphen, joiners, direction marks, variation selectors and the byte order mark.
    return isIn(0, 0x1F) || isIn(0x7F, 0x9F) || character == 0xAD || isIn(0x200B, 0x200F) ||
           isIn(0x2028, 0x202E) || isIn(0x2060, 0x206F) || isIn(0xFE00, 0xFE0F) || character == 0xFEFF;
}

// Line feeds and tabs must be caught here, before IsInvisible, whose first range holds them too. A
// carriage return does reach it and becomes Nothing, so CR LF breaks a line once. A no-break space
// counts as a Letter and so offers no place to wrap.
Kind KindOf(char32_t character) {
    switch (character) {
        case '\n':
            return Kind::LineEnd;
        case ' ':
        case '\t':
            return Kind::Space;
        case '-':
            return Kind::Hyphen;
        default:
            return IsInvisible(character) ? Kind::Nothing : Kind::Letter;
    }
}

void ShapeCharacter(char32_t character, const Font& font, TextPiece& piece) {
    piece.kind = KindOf(character);
    if (piece.kind != Kind::Nothing && piece.kind != Kind::LineEnd) {
        // A tab borrows the glyph of a space, and so is just as wide.
        piece.glyph = font.GlyphOf(piece.kind == Kind::Space ? U' ' : character);
        piece.weight = font.WeightOf(piece.glyph);
        piece.advance = font.Advance(piece.glyph) * piece.fontSize;
    }
}

void ShapeSprite(const TextItem& item, Ref<SpriteSet> ownSet, TextPiece& piece) {
    const SpriteSet::Entry* entry = nullptr;
    if (const Ref<SpriteSet> set = ownSet ? ownSet : SpriteSet::Default()) {
        entry = item.spriteIndex >= 0 ? set->Find(item.spriteIndex) : set->Find(item.spriteName);
    }
    if (!entry || !entry->sprite) {
        Log::Warning("A text asks for the missing sprite {}",
                     item.spriteIndex >= 0 ? std::to_string(item.spriteIndex) : item.spriteName);
        return;
    }

    const Vector2 shape = entry->sprite->Size();
    piece.kind = Kind::Picture;
    piece.sprite = entry->sprite;
    // The entry sets the height and the sprite's shape the width. A 64 by 32 sprite of height 1 at
    // size 48 becomes 96 by 48, and advances 103.68 with its margins. A sprite of no height counts
    // as square.
    piece.spriteSize = Vector2(shape.y > 0 ? shape.x / shape.y : 1, 1) * entry->height * piece.fontSize;
    piece.advance = piece.spriteSize.x + 2 * spriteMargin * piece.fontSize;
}

}  // namespace

std::vector<TextPiece> ShapeText(std::span<const TextItem> items, const ShapingStyle& style) {
    const Font& font = *(style.font ? style.font : Font::Default());
    std::vector<TextPiece> pieces;
    pieces.reserve(items.size());

    Glyph previous;
    for (const TextItem& item : items) {
        TextPiece& piece = pieces.emplace_back();
        piece.fontSize = std::max(0.0f, item.size.At(style.fontSize));
        piece.rise = item.rise.At(style.fontSize);
        if (item.IsSprite()) {
            ShapeSprite(item, style.sprites, piece);
        } else {
            ShapeCharacter(item.character, font, piece);
        }

        // Pieces of no width get no gap and do not become previous, so a joiner between two
        // letters leaves their kerning as it was. With kerning -0.05, spacing 0.02 and size 40,
        // the gap is -1.2.
        if (piece.advance > 0) {
            const float kerning = piece.glyph.typeface ? font.Kerning(previous, piece.glyph) : 0;
            piece.gap = (kerning + style.letterSpacing) * piece.fontSize;
            previous = piece.glyph;
        }
    }
    return pieces;
}

}  // namespace Engine
