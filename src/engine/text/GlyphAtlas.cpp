/*
 * Hands out the place of a glyph's distance field in a texture, making it on first use. A miss
 * scales the glyph's outline from ems to texels, turns it into a field and copies that into the
 * newest page. The result is kept in a map in the one shared atlas, so later calls are only a
 * lookup.
 */
#include "engine/text/GlyphAtlas.h"

#include <map>

#include "engine/base/Static.h"
#include "engine/render/CanvasDrawList.h"
#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"

namespace Engine::GlyphAtlas {
namespace {

/// Room for some 200 glyphs.
constexpr int pageSize = 1024;
// Ties the page size and the spread to a constant defined elsewhere: 1024 / 28 is about 36.57.
// Changing one means changing the others.
static_assert(pageSize / (2.0f * spreadTexels) == glyphFieldSlope);

/// Fills its pages shelf by shelf.
class Atlas {
public:
    const Entry& Find(Glyph glyph) {
        const auto known = entries.find(glyph);
        // `Add` runs before the map makes the new slot. Glyphs without a shape are stored too, as
        // empty entries.
        return known != entries.end() ? known->second : entries[glyph] = Add(FieldOf(glyph));
    }

private:
    static DistanceField FieldOf(Glyph glyph) {
        std::vector<Contour> contours = glyph.typeface->Outline(glyph.index);
        for (Contour& contour : contours) {
            for (Vector2& point : contour) {
                point *= texelsPerEm;
            }
        }
        return MakeDistanceField(contours, spreadTexels);
    }

    Entry Add(DistanceField field) {
        if (field.values.empty()) {
            return {};
        }

        const Vector2Int corner = Reserve(field.size);
        Bitmap patch(field.size, TextureFormat::R8);
        patch.bytes = std::move(field.values);
        pages.back()->SetPixels(corner, patch);

        // Only the field's values were moved away, so its size and origin still hold.
        const auto rectAt = [&field](Vector2Int min, float divisor) {
            return Rect{Vector2(min) / divisor, Vector2(min + field.size) / divisor};
        };
        return {pages.back(), rectAt(corner, pageSize), rectAt(field.origin, texelsPerEm)};
    }

    /// Fields need no gap between them: each fades to zero at its border.
    Vector2Int Reserve(Vector2Int size) {
        // A full shelf is left before the page is checked, since the new shelf may itself no
        // longer fit. It begins where the tallest field so far on the page ends.
        if (next.x + size.x > pageSize) {
            next = {0, shelfTop};
        }
        if (pages.empty() || next.y + size.y > pageSize) {
            pages.push_back(CreateAsset<Texture>(Bitmap(Vector2Int(pageSize), TextureFormat::R8)));
            next = {};
            shelfTop = 0;
        }

        const Vector2Int corner = next;
        next.x += size.x;
        shelfTop = std::max(shelfTop, corner.y + size.y);
        return corner;
    }

    std::map<Glyph, Entry> entries;
    std::vector<std::shared_ptr<Texture>> pages;
    Vector2Int next;
    int shelfTop = 0;
};

Static<Atlas> atlas;

}  // namespace

const Entry& Find(Glyph glyph) {
    return atlas->Find(glyph);
}

}  // namespace Engine::GlyphAtlas
