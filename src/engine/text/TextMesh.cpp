/*
 * Turns placed pieces into textured rectangles. Letters are painted in coats, each a pass over the
 * whole text that draws the same glyphs with another growth, offset and colour. AddTextToMesh
 * orders the coats from back to front, and pictures follow with neither shadow nor outline. Pieces
 * and layout must belong together, as pens are found by piece index.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/CanvasMesh.h"

namespace Engine {
namespace {

/// What the soft rim of a small glyph needs of the distance field, beyond its edge, in ems.
constexpr float rim = 0.04f;

/// One coat of paint over all the letters. Lengths are in ems.
struct Coat {
    Color color = Color::White();
    bool takesColor = false;
    float growth = 0;
    Vector2 offset;
};

Rect Inset(const Rect& rect, Vector2 share) {
    return {rect.min + rect.Size() * share, rect.max - rect.Size() * share};
}

void AddGlyph(CanvasMesh& mesh, const TextPiece& piece, Vector2 pen, float scale, const Coat& coat) {
    const GlyphAtlas::Entry& entry = GlyphAtlas::Find(piece.glyph);
    if (!entry.texture) {
        return;
    }

    // The clamp keeps the edge within the distance field and leaves room for the rim.
    const float growth = std::clamp(piece.weight + coat.growth, -rim, GlyphAtlas::reach - rim);
    // Maps growth to the field value at which the shape ends: no growth gives 128, and growth of
    // half the reach gives 64. A lower value makes a fatter letter.
    const auto edge = static_cast<uint8_t>(std::lround(127.5f * (1 - growth / GlyphAtlas::reach)));

    // Most of the field's margin would be filled for nothing.
    const Vector2 unused = std::max(0.0f, GlyphAtlas::reach - growth - 2 * rim) / entry.bounds.Size();
    // The rectangle and its texture coordinates lose the same share on each side, so the glyph
    // keeps its size and place. A share of 0.1 cuts a span from 0 to 10 down to 1 to 9.
    const Rect bounds = Inset(entry.bounds, unused);
    const float size = piece.fontSize * scale;
    const Vector2 origin =
        pen + Vector2(0, piece.rise * scale) + (Vector2(piece.weight / 2, 0) + coat.offset) * size;
    mesh.AddRect({origin + bounds.min * size, origin + bounds.max * size}, Inset(entry.uv, unused),
                 {.texture = entry.texture,
                  .color = coat.color,
                  .isGlyph = true,
                  .edge = edge,
                  .takesColor = coat.takesColor});
}

void AddCoat(CanvasMesh& mesh, std::span<const TextPiece> pieces, const TextLayout& layout,
             const Coat& coat) {
    if (coat.color.a <= 0) {
        return;
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        // Spaces carry a glyph as well, for their advance, and have to be left out by kind.
        if (pieces[i].glyph.typeface && !pieces[i].IsBlank()) {
            AddGlyph(mesh, pieces[i], layout.pens[i], layout.scale, coat);
        }
    }
}

void AddPicture(CanvasMesh& mesh, const TextPiece& piece, Vector2 pen, float scale) {
    // Half the advance takes in the margin on one side, so the picture stands midway between its
    // neighbours. Its size is in canvas units already and needs just the scale.
    const Vector2 center =
        pen + Vector2(piece.advance / 2, piece.rise + Font::capHeight / 2 * piece.fontSize) * scale;
    const Vector2 half = piece.spriteSize * scale / 2.0f;
    mesh.AddRect({center - half, center + half}, {{0, 0}, {1, 1}},
                 {.texture = piece.sprite->GetTexture(), .takesColor = false});
}

}  // namespace

void AddTextToMesh(CanvasMesh& mesh, std::span<const TextPiece> pieces, const TextLayout& layout,
                   const TextOutline& outline, const TextShadow& shadow) {
    const float outlineWidth = outline.color.a > 0 ? std::max(0.0f, outline.width) : 0;
    // The shadow grows by the outline's width, so that it is cast by the outlined letter. With no
    // visible outline the growth is zero.
    AddCoat(mesh, pieces, layout, {.color = shadow.color, .growth = outlineWidth, .offset = shadow.offset});
    // This coat is a full, fatter letter and not a ring. The letters painted next cover its
    // middle.
    if (outlineWidth > 0) {
        AddCoat(mesh, pieces, layout, {.color = outline.color, .growth = outlineWidth});
    }
    AddCoat(mesh, pieces, layout, {.takesColor = true});

    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].sprite) {
            AddPicture(mesh, pieces[i], layout.pens[i], layout.scale);
        }
    }
}

void AddCaretToMesh(CanvasMesh& mesh, Vector2 pen, float fontSize) {
    // In ems around the pen: 0.08 wide, and 0.13 beyond both the baseline and the top of the
    // capitals. At size 50 the bar is 4 units wide.
    const Rect bar{{-0.04f, -0.13f}, {0.04f, Font::capHeight + 0.13f}};
    mesh.AddRect({pen + bar.min * fontSize, pen + bar.max * fontSize}, {}, {});
}

}  // namespace Engine
