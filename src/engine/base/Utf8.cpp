/*
 * Decodes UTF-8 one character at a time, encodes it again and turns small letters into capitals.
 * Decode, Length, Left and ToUpper for text all advance through TakeFirst, so they agree on what
 * one character is, even in damaged text. Encode applies the same test for valid characters, so
 * what it writes can be read back.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace Engine::Utf8 {
namespace {

/// Small letters from `first` to `last`, `step` apart, whose capitals run alike from `firstCapital`.
struct LetterRun {
    char32_t first;
    char32_t last;
    char32_t firstCapital;
    // With a step of 2, small letters and capitals alternate, and only every second code from
    // `first` on is a small letter.
    char32_t step = 1;
};

// In ascending order.
constexpr LetterRun letterRuns[] = {
    // Latin
    {0x0061, 0x007A, 0x0041},
    {0x00E0, 0x00F6, 0x00C0},
    {0x00F8, 0x00FE, 0x00D8},
    {0x00FF, 0x00FF, 0x0178},
    {0x0101, 0x012F, 0x0100, 2},
    {0x0131, 0x0131, 0x0049},
    {0x0133, 0x0137, 0x0132, 2},
    {0x013A, 0x0148, 0x0139, 2},
    {0x014B, 0x0177, 0x014A, 2},
    {0x017A, 0x017E, 0x0179, 2},
    {0x01A1, 0x01A5, 0x01A0, 2},
    {0x01B0, 0x01B0, 0x01AF},
    {0x01CE, 0x01DC, 0x01CD, 2},
    {0x01DF, 0x01EF, 0x01DE, 2},
    {0x01F9, 0x021F, 0x01F8, 2},
    {0x0223, 0x0233, 0x0222, 2},
    {0x0259, 0x0259, 0x018F},
    // Greek
    {0x03AC, 0x03AC, 0x0386},
    {0x03AD, 0x03AF, 0x0388},
    {0x03B1, 0x03C1, 0x0391},
    {0x03C2, 0x03C2, 0x03A3},
    {0x03C3, 0x03CB, 0x03A3},
    {0x03CC, 0x03CC, 0x038C},
    {0x03CD, 0x03CE, 0x038E},
    // Cyrillic
    {0x0430, 0x044F, 0x0410},
    {0x0450, 0x045F, 0x0400},
    {0x0461, 0x0481, 0x0460, 2},
    {0x048B, 0x04BF, 0x048A, 2},
    {0x04C2, 0x04CE, 0x04C1, 2},
    {0x04CF, 0x04CF, 0x04C0},
    {0x04D1, 0x052F, 0x04D0, 2},
    // Latin with further accents, as in Vietnamese
    {0x1E01, 0x1E95, 0x1E00, 2},
    {0x1EA1, 0x1EFF, 0x1EA0, 2},
};

bool IsCharacter(char32_t code) {
    // These codes are reserved for the pairs of UTF-16 and may not appear in UTF-8.
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !isSurrogate;
}

size_t EncodedSize(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // Removed before any check, so that a damaged sequence costs one byte per replacement
    // character and the loops of the callers always advance.
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }

    // The leading ones of the first byte give the length: 0xC3 is 11000011, so 2. A single one
    // marks a continuation byte that has no lead.
    const auto size = static_cast<size_t>(std::countl_one(lead));
    if (size < 2 || size > 4 || text.size() < size - 1) {
        return replacementCharacter;
    }

    // For a size of 2 the mask is 0x1F, so 0xC3 leaves 3; with 0xA9 after it the result is 3 << 6
    // | 0x29, which is 0xE9.
    char32_t character = lead & (0x7F >> size);
    for (const char byte : text.substr(0, size - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return replacementCharacter;
        }
        character = character << 6 | (byte & 0x3F);
    }
    // The size test refuses characters written longer than needed: 0xC0 0x80 decodes to 0, which
    // takes one byte and not two.
    if (!IsCharacter(character) || EncodedSize(character) != size) {
        return replacementCharacter;
    }

    text.remove_prefix(size - 1);
    return character;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        characters += TakeFirst(text);
    }
    return characters;
}

std::string Encode(char32_t character) {
    if (!IsCharacter(character)) {
        character = replacementCharacter;
    }

    const size_t size = EncodedSize(character);
    std::string bytes(size, '\0');
    // Filled from the last byte back, six bits at a time, which leaves the highest bits for the
    // lead byte.
    for (size_t i = size - 1; i > 0; --i) {
        bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
        character >>= 6;
    }
    // For a size of 2, 0xFF00 >> 2 is 0x3FC0; the cast keeps the low byte, 0xC0, which is the mark
    // of a two-byte lead.
    bytes[0] = static_cast<char>(size == 1 ? character : (0xFF00 >> size) | character);
    return bytes;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        text += Encode(character);
    }
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (; !text.empty(); ++length) {
        TakeFirst(text);
    }
    return length;
}

std::string Left(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) {
        TakeFirst(rest);
    }
    // Copies the original bytes, so damaged ones come through unchanged instead of as replacement
    // characters.
    return std::string(text.substr(0, text.size() - rest.size()));
}

char32_t ToUpper(char32_t character) {
    for (const LetterRun& run : letterRuns) {
        // The runs ascend without overlap, so the first that ends at or after the character is the
        // only one that can hold it. 0x0101 starts its run and becomes 0x0100; 0x0102 is 1
        // further, no multiple of the step 2, and stays.
        if (character <= run.last) {
            const bool isSmall = character >= run.first && (character - run.first) % run.step == 0;
            return isSmall ? run.firstCapital + (character - run.first) : character;
        }
    }
    return character;
}

std::string ToUpper(std::string_view text) {
    std::string capitals;
    while (!text.empty()) {
        // A capital may differ in size from its letter, as 0x0131 with two bytes becomes 0x0049
        // with one, so the text is built anew.
        capitals += Encode(ToUpper(TakeFirst(text)));
    }
    return capitals;
}

}  // namespace Engine::Utf8
