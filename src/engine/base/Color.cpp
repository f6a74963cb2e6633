/*
 * Parses hex colours strictly, giving none for a wrong length or a character that is not a hex
 * digit.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }

    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }

    // Without alpha the colour is opaque: "#FF8000" becomes FF8000FF, whose green is 128 / 255,
    // about 0.5.
    const uint32_t rgba = hasAlpha ? bits : bits << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace Engine
