/*
 * Cuts shaped pieces into lines and finds a scale at which they fit a box. Paragraph always works
 * at full size: to try a scale, the box is divided by it instead, so the pieces are never measured
 * again. LayOutText searches with whole words first and then with split ones, and Place turns the
 * chosen paragraph into pens. MeasureText stops at the paragraph's size.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

using Kind = TextPiece::Kind;

constexpr float unlimited = std::numeric_limits<float>::infinity();
/// A box that was sized to its text must hold it in spite of rounding.
constexpr float slack = 0.05f;
constexpr int shrinkSteps = 9;

enum class Words { Keep, Split };

/// A text cut into lines, at full size.
class Paragraph {
public:
    Paragraph(std::span<const TextPiece> pieces, const ParagraphStyle& style, float width, Words words)
        : pieces(pieces), style(style) {
        size_t begin = 0;
        // Runs at least once, so that an empty text still has a line, and with it a pen for the
        // caret. EndOfLine always passes at least one piece, which is what ends the loop. A line
        // end as the last piece opens no further line.
        do {
            AddLine(begin, EndOfLine(begin, style.wraps ? width + slack : unlimited, words));
            begin = lines.back().end;
        } while (begin < pieces.size());
    }

    Vector2 Size() const { return size; }

    bool FitsIn(Vector2 room) const {
        return pieces.empty() || (size.x <= room.x + slack && size.y <= room.y + slack);
    }

    TextLayout Place(const Rect& box, float scale) const {
        // The alignments are listed in rows of three, so the quotient is the row and the remainder
        // the column. BottomRight is 8, which gives row 2, column 2 and a share of (1, 0). The
        // vertical share is turned round because y grows upwards.
        const auto cell = std::div(static_cast<int>(style.alignment), 3);
        const Vector2 share(static_cast<float>(cell.rem) / 2, 1 - static_cast<float>(cell.quot) / 2);

        TextLayout layout;
        layout.scale = scale;
        // The share divides the room left over. When the text is larger than the box that room is
        // negative, and centred text sticks out equally on both sides.
        layout.bounds.min = box.min + (box.Size() - size * scale) * share;
        layout.bounds.max = layout.bounds.min + size * scale;
        layout.lineCount = static_cast<int>(lines.size());
        layout.overflows = !FitsIn(box.Size() / scale);
        layout.pens.reserve(pieces.size() + 1);

        Vector2 pen;
        for (const Line& line : lines) {
            pen.x = box.min.x + (box.Width() - line.width * scale) * share.x;
            pen.y = layout.bounds.max.y - line.depth * scale;
            for (size_t i = line.begin; i < line.end; ++i) {
                pen.x += GapBefore(i, line.begin) * scale;
                // Pieces of no width get a pen too, since the mesh and the caret look pens up by
                // piece index.
                layout.pens.push_back(pen);
                pen.x += pieces[i].advance * scale;
            }
        }
        layout.pens.push_back(pen);
        return layout;
    }

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;
        float depth = 0;  ///< Of its baseline, from the top of the paragraph.
        float descent = 0;
    };

    float GapBefore(size_t piece, size_t lineBegin) const {
        return piece > lineBegin ? pieces[piece].gap : 0;
    }

    // Returns the index after the line's last piece. With pieces 10 wide, no gaps and a width of
    // 35, "ab cd" reaches 40 at the c, and goes back to the break after the space: the result is
    // 3.
    size_t EndOfLine(size_t begin, float width, Words words) const {
        size_t lastBreak = begin;
        float x = 0;
        bool hasInk = false;
        for (size_t i = begin; i < pieces.size(); ++i) {
            const TextPiece& piece = pieces[i];
            if (piece.kind == Kind::LineEnd) {
                return i + 1;
            }

            x += GapBefore(i, begin) + piece.advance;
            const bool isInk = !piece.IsBlank() && piece.advance > 0;
            // Blanks never wrap, so spaces may hang over the edge. The first ink of a line stays
            // however wide it is, or the line could end where it began. With Words::Keep, a word
            // too long for the line runs on, and FitsIn then turns the width down.
            if (isInk && hasInk && x > width && (lastBreak > begin || words == Words::Split)) {
                return lastBreak > begin ? lastBreak : i;
            }

            // A hyphen that begins a word is a minus sign.
            const bool endsWord =
                piece.kind == Kind::Hyphen && i > begin && pieces[i - 1].kind == Kind::Letter;
            // Spaces before the first ink offer no break, as that would leave a line with nothing
            // to see.
            lastBreak = hasInk && (piece.kind == Kind::Space || endsWord) ? i + 1 : lastBreak;
            hasInk = hasInk || isInk;
        }
        return pieces.size();
    }

    void AddLine(size_t begin, size_t end) {
        // Applies to an empty text alone. A blank line between others holds its LineEnd piece,
        // whose font size gives it its height.
        const float emptySize = begin == end ? style.emptyLineSize : 0;
        Line line{.begin = begin, .end = end, .descent = Font::descent * emptySize};
        float ascent = Font::ascent * emptySize;
        float x = 0;
        for (size_t i = begin; i < end; ++i) {
            const TextPiece& piece = pieces[i];
            x += GapBefore(i, begin) + piece.advance;
            // Trailing blanks add to x but not to the width, so they do not push aligned text
            // aside. Spaces between words count as soon as the next ink takes over x.
            line.width = piece.IsBlank() || piece.kind == Kind::Nothing ? line.width : x;
            ascent = std::max(ascent, Font::ascent * piece.fontSize + piece.rise);
            line.descent = std::max(line.descent, Font::descent * piece.fontSize - piece.rise);
        }

        // Line spacing stretches the step between baselines and leaves the first line alone. A
        // descent of 10 above an ascent of 40 at spacing 1.5 puts the baselines 75 apart.
        line.depth =
            lines.empty() ? ascent : lines.back().depth + (lines.back().descent + ascent) * style.lineSpacing;
        size = {std::max(size.x, line.width), line.depth + line.descent};
        lines.push_back(line);
    }

    std::span<const TextPiece> pieces;
    const ParagraphStyle& style;
    std::vector<Line> lines;
    Vector2 size;
};

/// The largest scale at which the text fits, if there is one.
std::optional<float> FittingScale(std::span<const TextPiece> pieces, const ParagraphStyle& style,
                                  Vector2 room, Words words) {
    const auto fitsAt = [&](float scale) {
        return Paragraph(pieces, style, room.x / scale, words).FitsIn(room / scale);
    };
    if (fitsAt(1)) {
        return 1.0f;
    }
    if (style.smallestScale >= 1 || !fitsAt(style.smallestScale)) {
        return std::nullopt;
    }

    // Halves the range between a scale that fits and one that does not. Only scales that passed
    // become fitting, so the result is sure to fit. From 0.375 to 1, nine steps leave a range of
    // about 0.0012.
    float fitting = style.smallestScale;
    float tooLarge = 1;
    for (int step = 0; step < shrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (fitsAt(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

}  // namespace

TextLayout LayOutText(std::span<const TextPiece> pieces, const ParagraphStyle& style, const Rect& box) {
    const auto place = [&](float scale, Words words) {
        return Paragraph(pieces, style, box.Width() / scale, words).Place(box, scale);
    };
    for (const Words words : {Words::Keep, Words::Split}) {
        if (const std::optional<float> scale = FittingScale(pieces, style, box.Size(), words)) {
            return place(*scale, words);
        }
    }
    // Nothing fits even at the smallest scale, so the words stay whole and Place reports the
    // overflow.
    return place(style.smallestScale, Words::Keep);
}

Vector2 MeasureText(std::span<const TextPiece> pieces, const ParagraphStyle& style,
                    std::optional<float> width) {
    // An empty text takes no room here, although Paragraph would give it a line of emptyLineSize.
    if (pieces.empty()) {
        return {};
    }
    return Paragraph(pieces, style, width.value_or(unlimited), Words::Split).Size();
}

}  // namespace Engine
