#pragma once

#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/object/Ref.h"
#include "puzzle/board/InitBoxData.h"

namespace Engine {
class DataError;
template <class T>
class Type;
}  // namespace Engine

namespace Carrowind {

class BoardSlot;

/// Which way a board's boxes close up and move on, as the player sees it: `Down` toward the tray, `Up` toward
/// the dock, or across. New boxes come in at the other side.
enum class BoxFlow { Down, Up, Left, Right };

/// A level's board drawn as rows of cells, as the player sees it: the first row is the far one, at the top of
/// the screen, and the last row is the front, where the tray is. Cells are separated by spaces:
///
///     `.`   a slot whose box the level leaves to the generator
///     `-`   no slot: a hole in the board
///     `R`   a slot with a preset box of that colour: R, B, G, Y, P (purple), K (pink), C (cyan); a small
///           letter makes it fragile, and a digit after it chains it once or twice (`R2`, `b1`)
///
/// The first stage draws the shape of the board; each later stage draws the same shape with that stage's
/// presets, and may leave out rows from the far end.
struct BoardLayout {
    static void Describe(Engine::Type<BoardLayout>& type);

    /// One cell, read. Throws std::invalid_argument for a mistake, with the cell's text.
    struct Cell {
        bool hole = false;
        bool preset = false;
        InitBoxData box;
    };
    static Cell ReadCell(const std::string& text);
    /// The cells of one row, split at spaces.
    static std::vector<std::string> SplitRow(const std::string& row);

    bool Empty() const { return stages.empty() || stages.front().empty(); }
    /// Columns across, as the first stage draws them.
    int Width() const;
    /// Slots along each column.
    int Length() const;
    /// Every cell of `stage`: [x][y], as the board's grid, y from 0 at the front; a '.' where that stage
    /// draws none.
    std::vector<std::vector<Cell>> StageCells(int stage) const;
    int StageCount() const { return static_cast<int>(stages.size()); }

    /// One column of the board: its cells front first, holes included, and where its new boxes appear.
    struct Line {
        std::vector<Engine::Vector2Int> cells;
        Engine::Vector2Int spawn;
    };
    /// The columns along `flow`, as grid places [x, y].
    std::vector<Line> Lines() const;

    Engine::Ref<BoardSlot> slotPrefab;
    Engine::Ref<BoardSlot> spawnPointPrefab;  ///< Beyond the far end of each column.
    BoxFlow flow = BoxFlow::Down;
    std::vector<std::vector<std::string>> stages;  ///< Each the rows of one stage, far row first.
};

}  // namespace Carrowind
