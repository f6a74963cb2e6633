#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A length that may depend on the font size.
struct TextLength {
    float ems = 0;
    float units = 0;

    float At(float fontSize) const { return ems * fontSize + units; }

    friend bool operator==(TextLength, TextLength) = default;
};

/// One character or one picture of a text, with what the tags before it say.
struct TextItem {
    /// The character that a picture stands as.
    static constexpr char32_t spriteCharacter = 0xFFFC;

    char32_t character = 0;
    TextLength size{1, 0};
    TextLength rise;
    /// A picture has one of these two.
    int spriteIndex = -1;
    std::string spriteName;

    bool IsSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

/// Reads `<sprite=0>`, `<sprite name=coin>`, `<size=28>` (also `+4`, `-4`, `80%`, `0.8em`) and `<voffset=6>`
/// (also `%` and `em`). The last two hold until their closing tag or the end. Any text is valid: whatever
/// is not one of these tags stays as it is written.
std::vector<TextItem> ParseRichText(std::string_view text);

/// Every character as it is written.
std::vector<TextItem> ParsePlainText(std::string_view text);

}  // namespace Engine
