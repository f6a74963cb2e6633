/*
 * Turns the text rows of a drawn level into cells, and its flow into ordered lines of grid places.
 * SplitRow cuts a row into words and ReadCell reads one word; StageCells combines them into a grid
 * indexed [x][y]. The first stage sets the width and length for all stages, so a later stage is
 * always read into a grid of that size. Nothing is cached: each call reads the text again.
 */
#include "puzzle/level/BoardLayout.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "engine/content/Type.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"

using namespace Engine;

namespace Carrowind {
namespace {

constexpr char generatedCell = '.';
constexpr char holeCell = '-';

/// The letters of the colours, in the order of ColorType.
constexpr std::string_view colorLetters = "RBGYPKC";

}  // namespace

void BoardLayout::Describe(Type<BoardLayout>& type) {
    type.Field("slotPrefab", &BoardLayout::slotPrefab);
    type.Field("spawnPointPrefab", &BoardLayout::spawnPointPrefab);
    type.Field("stages", &BoardLayout::stages);
    type.Field("flow", &BoardLayout::flow);
}

// Any run of white space separates cells, so rows may be padded to line up, and an empty row gives
// no cells.
std::vector<std::string> BoardLayout::SplitRow(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream words(row);
    for (std::string cell; words >> cell;) {
        cells.push_back(cell);
    }
    return cells;
}

// "b2" reads as colour index 1 of the letters, fragile because it is small, with 2 chain layers.
BoardLayout::Cell BoardLayout::ReadCell(const std::string& text) {
    Cell cell;
    if (text == std::string(1, generatedCell)) {
        return cell;
    }
    if (text == std::string(1, holeCell)) {
        cell.hole = true;
        return cell;
    }
    const size_t color =
        text.empty() ? std::string_view::npos : colorLetters.find(static_cast<char>(std::toupper(text[0])));
    // A digit is optional but starts at 1, so "R0" is refused; a box without chains is written
    // "R".
    const bool chainOk =
        text.size() == 1 || (text.size() == 2 && text[1] >= '1' && text[1] - '0' <= Box::maxChainLayer);
    if (color == std::string_view::npos || !chainOk) {
        throw std::invalid_argument("'" + text + "' is not a cell: write ., -, or a colour letter of " +
                                    std::string(colorLetters) +
                                    ", small for fragile, with 1 or 2 for chains");
    }
    cell.preset = true;
    // The letter's index is the enum's value, so the letters and ColorType must keep the same
    // order.
    cell.box.ColorType = static_cast<ColorType>(color);
    cell.box.BoxType = std::islower(static_cast<unsigned char>(text[0])) ? BoxType::FRAGILE : BoxType::NORMAL;
    cell.box.ChainLayer = text.size() == 2 ? text[1] - '0' : 0;
    return cell;
}

// The empty check comes first because front() needs a row to exist.
int BoardLayout::Width() const {
    return Empty() ? 0 : static_cast<int>(SplitRow(stages.front().front()).size());
}

int BoardLayout::Length() const {
    return Empty() ? 0 : static_cast<int>(stages.front().size());
}

// `stage` must exist, or at() throws, and may not have more rows than Length(). Cells that it
// doesn't draw keep the default, the same as '.'.
std::vector<std::vector<BoardLayout::Cell>> BoardLayout::StageCells(int stage) const {
    const int width = Width();
    const int length = Length();
    std::vector<std::vector<Cell>> cells(static_cast<size_t>(width),
                                         std::vector<Cell>(static_cast<size_t>(length)));
    const std::vector<std::string>& rows = stages.at(static_cast<size_t>(stage));
    for (size_t row = 0; row < rows.size(); ++row) {
        // Rows are drawn far end first; a later stage may stop short of the far end.
        const int y = static_cast<int>(rows.size() - 1 - row);
        const std::vector<std::string> texts = SplitRow(rows[row]);
        // Cells beyond the width are ignored, and a short row leaves the rest at the default.
        for (int x = 0; x < std::min(width, static_cast<int>(texts.size())); ++x) {
            cells[static_cast<size_t>(x)][static_cast<size_t>(y)] = ReadCell(texts[static_cast<size_t>(x)]);
        }
    }
    return cells;
}

// On a board 4 wide and 6 long, Down gives 4 lines of 6 cells from y = 0 to 5, and Right gives 6
// lines of 4 cells from x = 3 to 0.
std::vector<BoardLayout::Line> BoardLayout::Lines() const {
    const int width = Width();
    const int length = Length();
    const bool across = flow == BoxFlow::Left || flow == BoxFlow::Right;
    // Down: the front of a column is y = 0, by the tray; Left: x = 0, at the left edge.
    const bool reversed = flow == BoxFlow::Up || flow == BoxFlow::Right;
    const int count = across ? length : width;
    const int along = across ? width : length;

    std::vector<Line> lines(static_cast<size_t>(count));
    for (int line = 0; line < count; ++line) {
        const auto place = [&](int step) {
            const int position = reversed ? along - 1 - step : step;
            return across ? Vector2Int(position, line) : Vector2Int(line, position);
        };
        for (int step = 0; step < along; ++step) {
            lines[static_cast<size_t>(line)].cells.push_back(place(step));
        }
        // One step past the last cell lies outside the grid: for a length of 6 that is y = 6 for
        // Down and y = -1 for Up.
        lines[static_cast<size_t>(line)].spawn = place(along);
    }
    return lines;
}

}  // namespace Carrowind
