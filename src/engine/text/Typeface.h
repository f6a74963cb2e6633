#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/text/KerningTable.h"

namespace Engine {

/// A closed line around, or inside, a glyph.
using Contour = std::vector<Vector2>;

/// One font file, read through FreeType. Lengths are in ems, with the pen at the origin and y up.
class Typeface {
public:
    /// `file` must outlast it.
    explicit Typeface(std::span<const uint8_t> file);
    ~Typeface();

    /// 0 when it lacks the character; that glyph is an empty box.
    int GlyphOf(char32_t character) const;
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;
    /// With its curves cut into straight pieces.
    std::vector<Contour> Outline(int glyph) const;

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    float emsPerUnit = 0;
    KerningTable kerningTable;
    mutable std::unordered_map<uint32_t, int> knownPairs;
};

}  // namespace Engine
