/*
 * Compares a distance field with distances worked out by hand, and checks that glyphs share the
 * atlas pages without overlapping.
 */
#include "engine/text/GlyphAtlas.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

Contour Box(Vector2 min, Vector2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

TEST(DistanceField, MeasuresToTheTrueEdgeOfOverlappingContoursWithAHole) {
    // Runs the other way round from the contours of Box, which makes it a hole.
    const Contour hole{{8, 8}, {8, 12}, {12, 12}, {12, 8}};
    const DistanceField field = MakeDistanceField({Box({0, 0}, {32, 20}), Box({28, 0}, {60, 20}), hole}, 8);

    const struct {
        Vector2Int texel;
        float distance;
    } cases[] = {
        {{-3, 10}, -2.5f}, {{1, 10}, 1.5f},  {{9, 9}, -1.5f}, {{-3, -3}, -3.54f},
        {{28, 9}, 8},      {{31, 16}, 3.5f}, {{-8, -8}, -8},
    };
    // Values from 0 to 255 stand for -8 to 8, measured from texel centres. Texel -3 has its centre
    // at -2.5, so it lies 2.5 outside. At (28, 9) the second box's edge is 0.5 away but lies
    // inside the first, and the true edge, 9.5 away, is capped at 8.
    for (const auto& [texel, distance] : cases) {
        const Vector2Int at = texel - field.origin;
        EXPECT_NEAR((field.values.at(at.y * field.size.x + at.x) - 127.5) / 127.5 * 8, distance, 0.05)
            << texel.x << ", " << texel.y;
    }
}

TEST(GlyphAtlas, KeepsGlyphsApartOverSeveralPages) {
    TestGame game;
    std::set<const GlyphAtlas::Entry*> entries;
    std::set<Ref<Texture>> pages;
    // These 352 characters fill more than one page. Entries are held by address meanwhile, so the
    // atlas must not move them.
    for (char32_t character = 0xC0; character < 0x220; ++character) {
        const GlyphAtlas::Entry& entry = GlyphAtlas::Find(Font::Default()->GlyphOf(character));
        entries.insert(&entry);
        pages.insert(entry.texture);
    }

    EXPECT_GT(pages.size(), 1u);
    for (const GlyphAtlas::Entry* a : entries) {
        for (const GlyphAtlas::Entry* b : entries) {
            ASSERT_TRUE(a == b || a->texture != b->texture || a->uv.Intersection(b->uv).IsEmpty());
        }
    }
}

}  // namespace
