#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {

/// The pair kerning in an OpenType GPOS table, which FreeType hands out but does not read.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<uint8_t> gpos);

    /// What to add to the left glyph's advance, in font units.
    int Between(int left, int right) const;

private:
    /// A big-endian 16-bit number; 0 beyond the table.
    int Word(size_t at) const;
    /// Where the offset stored at `base + field` leads.
    size_t Follow(size_t base, size_t field) const { return base + Word(base + field); }

    void AddLookup(size_t lookup);
    std::optional<int> CoverageIndex(size_t coverage, int glyph) const;
    int ClassOf(size_t classes, int glyph) const;
    /// None when the subtable says nothing about the pair.
    std::optional<int> Adjustment(size_t subtable, int left, int right) const;

    std::vector<uint8_t> bytes;
    std::vector<std::vector<size_t>> lookups;  ///< Where the subtables of each begin.
};

}  // namespace Engine
