/*
 * Finds the pair adjustments of a font's GPOS table and adds them up for two glyphs. The
 * constructor goes from the feature list to the lookups used for kerning and stores only where
 * their pair subtables begin. `Between` then reads the values from the raw bytes on each call.
 * Every read goes through `Word`, so an empty or cut-off table reads as zeros, which mean no
 * entries and no kerning.
 */
#include "engine/text/KerningTable.h"

#include <bit>
#include <set>

namespace Engine {
namespace {

constexpr int pairLookup = 2;
constexpr int extensionLookup = 9;
constexpr unsigned advanceField = 4;  ///< The bit of a value format that stands for the x advance.

// Each bit set in a format stands for one 16-bit value: format 5 has two, so 4 bytes.
size_t SizeOfValues(unsigned format) {
    return 2 * static_cast<size_t>(std::popcount(format));
}

}  // namespace

KerningTable::KerningTable(std::vector<uint8_t> gpos) : bytes(std::move(gpos)) {
    const size_t features = Follow(0, 6);
    // Several features may list the same lookup, which must count only once. The set also keeps
    // the lookups in index order.
    std::set<size_t> kerningLookups;
    for (size_t i = 0, count = Word(features); i < count; ++i) {
        const size_t record = 2 + 6 * i;
        // The four-letter tag is compared as two 16-bit halves.
        if (Word(features + record) != ('k' << 8 | 'e') || Word(features + record + 2) != ('r' << 8 | 'n')) {
            continue;
        }
        const size_t feature = Follow(features, record + 4);
        for (size_t k = 0, listed = Word(feature + 2); k < listed; ++k) {
            kerningLookups.insert(Word(feature + 4 + 2 * k));
        }
    }

    for (const size_t index : kerningLookups) {
        AddLookup(Follow(Follow(0, 8), 2 + 2 * index));
    }
}

int KerningTable::Between(int left, int right) const {
    int total = 0;
    for (const std::vector<size_t>& subtables : lookups) {
        for (const size_t subtable : subtables) {
            // The first subtable that answers settles its lookup, even with an adjustment of 0.
            // Separate lookups add up.
            if (const std::optional<int> adjustment = Adjustment(subtable, left, right)) {
                total += *adjustment;
                break;
            }
        }
    }
    return total;
}

int KerningTable::Word(size_t at) const {
    return at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
}

void KerningTable::AddLookup(size_t lookup) {
    // A lookup of another kind leaves an empty list here, which adds nothing.
    std::vector<size_t>& subtables = lookups.emplace_back();
    for (size_t i = 0, count = Word(lookup + 4); i < count; ++i) {
        const size_t subtable = Follow(lookup, 6 + 2 * i);
        if (Word(lookup) == pairLookup) {
            subtables.push_back(subtable);
        } else if (Word(lookup) == extensionLookup && Word(subtable + 2) == pairLookup) {
            // An extension holds a 32-bit offset in two words, counted from the extension itself.
            // Words 1 and 32 lead 65568 bytes on, farther than `Follow` could.
            subtables.push_back(subtable + (static_cast<size_t>(Word(subtable + 4)) << 16) +
                                Word(subtable + 6));
        }
    }
}

std::optional<int> KerningTable::CoverageIndex(size_t coverage, int glyph) const {
    const bool listsRanges = Word(coverage) == 2;
    for (size_t i = 0, count = Word(coverage + 2); i < count; ++i) {
        const size_t entry = coverage + 4 + (listsRanges ? 6 : 2) * i;
        if (!listsRanges && Word(entry) == glyph) {
            return static_cast<int>(i);
        }
        if (listsRanges && Word(entry) <= glyph && glyph <= Word(entry + 2)) {
            // Ranges store the index of their first glyph: if 10 to 20 starts at index 5, glyph 12
            // has index 7.
            return Word(entry + 4) + glyph - Word(entry);
        }
    }
    return std::nullopt;
}

// Glyphs that the table does not list belong to class 0, which is a class like the others and may
// have adjustments.
int KerningTable::ClassOf(size_t classes, int glyph) const {
    if (Word(classes) == 1) {
        const int index = glyph - Word(classes + 2);
        return index >= 0 && index < Word(classes + 4) ? Word(classes + 6 + 2 * static_cast<size_t>(index))
                                                       : 0;
    }

    for (size_t i = 0, count = Word(classes + 2); i < count; ++i) {
        const size_t range = classes + 4 + 6 * i;
        if (Word(range) <= glyph && glyph <= Word(range + 2)) {
            return Word(range + 4);
        }
    }
    return 0;
}

std::optional<int> KerningTable::Adjustment(size_t subtable, int left, int right) const {
    const std::optional<int> covered = CoverageIndex(Follow(subtable, 2), left);
    if (!covered) {
        return std::nullopt;
    }

    const unsigned format = Word(subtable + 4);
    const size_t valuesSize = SizeOfValues(format) + SizeOfValues(Word(subtable + 6));
    const auto advanceIn = [&](size_t values) {
        // Values are stored in the order of their bits, so those of the lower bits come first. In
        // format 5 the advance lies 2 bytes in. The cast restores the sign: 65516 becomes -20.
        const int advance = Word(values + SizeOfValues(format & (advanceField - 1)));
        return format & advanceField ? static_cast<int16_t>(advance) : 0;
    };

    if (const bool isByClass = Word(subtable) == 2; isByClass) {
        const size_t row = ClassOf(Follow(subtable, 8), left);
        const size_t column = ClassOf(Follow(subtable, 10), right);
        // The matrix follows a 16-byte header, row by row. For row 2 and column 3 of 5 columns
        // with 2-byte values, that is 16 + 13 * 2 = 42 bytes in.
        return advanceIn(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
    }

    const size_t pairs = Follow(subtable, 10 + 2 * static_cast<size_t>(*covered));
    for (size_t i = 0, count = Word(pairs); i < count; ++i) {
        const size_t pair = pairs + 2 + i * (2 + valuesSize);
        if (Word(pair) == right) {
            return advanceIn(pair + 2);
        }
    }
    // The left glyph is covered but this pair is not listed, so `Between` goes on to the next
    // subtable.
    return std::nullopt;
}

}  // namespace Engine
