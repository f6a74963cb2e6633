/*
 * Reads a font file through FreeType and gives its measures and outlines in ems. Glyphs are loaded
 * unscaled, in the font's own units, and emsPerUnit converts them, so no pixel size is ever set.
 * Outline has FreeType walk a glyph and call Tracer, which flattens the curves into points.
 * Kerning comes from the GPOS table, read once at construction.
 */
#include "engine/text/Typeface.h"

#include <cmath>
#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace Engine {
namespace {

/// Collects the contours that FreeType walks.
struct Tracer {
    /// How far a straight piece may stray from its curve, in ems.
    static constexpr float tolerance = 0.0006f;

    static Tracer& Of(void* self) { return *static_cast<Tracer*>(self); }

    // FreeType begins each contour with this call, so the other steps can count on a contour with
    // a point in it. Returning 0 lets the walk go on.
    static int MoveTo(const FT_Vector* to, void* self) {
        Of(self).contours.emplace_back();
        return LineTo(to, self);
    }

    static int LineTo(const FT_Vector* to, void* self) {
        Of(self).contours.back().push_back(Of(self).Point(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* self) {
        Tracer& tracer = Of(self);
        const Vector2 middle = tracer.Point(control);
        const Vector2 end = tracer.Point(to);
        // A quadratic curve is exactly a cubic one whose control points lie two thirds of the way
        // from each end to the single control point.
        tracer.Curve(glm::mix(tracer.contours.back().back(), middle, 2.0f / 3),
                     glm::mix(end, middle, 2.0f / 3), end);
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
        Tracer& tracer = Of(self);
        tracer.Curve(tracer.Point(first), tracer.Point(second), tracer.Point(to));
        return 0;
    }

    Vector2 Point(const FT_Vector* point) const { return Vector2(point->x, point->y) * emsPerUnit; }

    void Curve(Vector2 b, Vector2 c, Vector2 d) {
        const Vector2 a = contours.back().back();
        // A cubic's second derivative is at most 6 times this bend, and a chord strays by at most
        // an eighth of that over the square of the piece count, hence the 0.75. A bend of 0.03
        // gives the root of 37.5, about 6.1, and so 7 pieces. A straight curve gets 1.
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        const int pieces = 1 + static_cast<int>(std::sqrt(0.75f * bend / tolerance));
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pieces);
            const float s = 1 - t;
            contours.back().push_back(s * s * s * a + 3 * s * t * (s * b + t * c) + t * t * t * d);
        }
        contours.back().push_back(d);
    }

    float emsPerUnit = 0;
    std::vector<Contour> contours;
};

std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // With no buffer and a length of 0, FreeType just reports the table's length. A font without
    // the table gives an empty result.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) {
        return {};
    }
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

}  // namespace

struct Typeface::Handles {
    /// The library takes its faces with it.
    ~Handles() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

// FreeType does not copy the file, so its bytes must outlive this object. If reading fails,
// handles is already built, and its destructor frees the library as the exception leaves.
Typeface::Typeface(std::span<const uint8_t> file) : handles(std::make_unique<Handles>()) {
    if (FT_Init_FreeType(&handles->library) != 0 ||
        FT_New_Memory_Face(handles->library, file.data(), std::ssize(file), 0, &handles->face) != 0) {
        throw std::runtime_error("A font file could not be read");
    }
    emsPerUnit = 1.0f / static_cast<float>(handles->face->units_per_EM);
    kerningTable = KerningTable(ReadTable(handles->face, TTAG_GPOS));
}

// Defined here because Handles must be complete where its unique_ptr is destroyed.
Typeface::~Typeface() = default;

// Gives 0 for a character that the font lacks.
int Typeface::GlyphOf(char32_t character) const {
    return static_cast<int>(FT_Get_Char_Index(handles->face, character));
}

float Typeface::Advance(int glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(handles->face, glyph, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) * emsPerUnit;
}

float Typeface::Kerning(int left, int right) const {
    // Packs both glyphs into one key, which is unique while each fits in 16 bits: 3 and 5 make
    // 196613. Pairs without kerning are remembered too, so the table is searched once for each
    // pair.
    const auto [pair, isNew] = knownPairs.try_emplace(static_cast<uint32_t>(left) << 16 | right);
    if (isNew) {
        pair->second = kerningTable.Between(left, right);
    }
    return static_cast<float>(pair->second) * emsPerUnit;
}

std::vector<Contour> Typeface::Outline(int glyph) const {
    if (FT_Load_Glyph(handles->face, glyph, FT_LOAD_NO_SCALE) != 0) {
        return {};
    }

    const FT_Outline_Funcs steps{&Tracer::MoveTo, &Tracer::LineTo, &Tracer::ConicTo, &Tracer::CubicTo, 0, 0};
    Tracer tracer{emsPerUnit, {}};
    FT_Outline_Decompose(&handles->face->glyph->outline, &steps, &tracer);
    // The points are copies, so they outlast the face's glyph slot, which the next load
    // overwrites. A member is not moved out by itself on return, hence the explicit move.
    return std::move(tracer.contours);
}

}  // namespace Engine
