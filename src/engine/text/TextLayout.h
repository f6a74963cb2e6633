#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/text/ShapedText.h"

namespace Engine {

// clang-format off
enum class TextAlignment {
    TopLeft,    Top,    TopRight,
    Left,       Center, Right,
    BottomLeft, Bottom, BottomRight,
};
// clang-format on

struct ParagraphStyle {
    TextAlignment alignment = TextAlignment::Center;
    bool wraps = true;
    float lineSpacing = 1;
    float emptyLineSize = 0;  ///< The font size of a line with nothing on it.
    float smallestScale = 1;  ///< How far the text may shrink to fit its box.
};

/// Where the pieces of a text stand in a box.
struct TextLayout {
    /// Where each piece begins on its baseline, and last of all, where one more would.
    std::vector<Vector2> pens;
    float scale = 1;  ///< Of every piece's measures.
    Rect bounds;      ///< Around the lines.
    int lineCount = 0;
    bool overflows = false;
};

/// Wraps after spaces and hyphens, then shrinks, and splits a word only when nothing else makes it fit.
TextLayout LayOutText(std::span<const TextPiece> pieces, const ParagraphStyle& style, const Rect& box);

/// The room that the text takes, unshrunk: within a width, or with only its own line ends.
Vector2 MeasureText(std::span<const TextPiece> pieces, const ParagraphStyle& style,
                    std::optional<float> width = std::nullopt);

}  // namespace Engine
