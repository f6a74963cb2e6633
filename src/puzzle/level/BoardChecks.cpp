// The board's refusal of a drawn level that cannot be played, with the field to blame.

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "puzzle/board/BoxController.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/level/Board.h"
#include "puzzle/tray/Tray.h"

using namespace Engine;

namespace Carrowind {
namespace {

/// The places of a truck, as the truck template has them.
constexpr int truckPlaces = 3;

}  // namespace

// The layout is checked first because the stage checks read it through StageCells, which relies on
// rows of the right number and width and on cells that ReadCell accepts. A mistake in the drawing
// is thus reported against `layout` before any colour or truck is looked at. The stage checks run
// only for a drawn board.
void Board::CheckLevel() const {
    CheckLayout();
    if (IsDrawn()) {
        CheckStages();
    }
}

/// What a stage puts on the board: the colours of its boxes, and how many fragile boxes of each colour.
struct Board::StageBoxes {
    // Colours from the stage's colorInStage and from its presets, fragile presets included.
    // Colours that only fragileInitColor asks for are not added here.
    std::set<ColorType> colors;
    // A colour with no entry counts as none. For the first stage the counts also hold what
    // fragileInitColor gives.
    std::map<ColorType, int> fragile;
};

// The truck stages set how many stages are checked, so spare entries in boxStages or trayStages
// pass unread. The first mistake found throws and ends the check.
void Board::CheckStages() const {
    // The stage checks compare the three with one another, so nothing is checked until all of them
    // are set.
    if (!boxController || !goalController || !tray) {
        return;
    }
    CheckTrayLooks();
    const auto& goalStages = goalController->GoalStages();
    for (size_t stage = 0; stage < goalStages.size(); ++stage) {
        // This has to come before CheckedStageBoxes, which indexes the box stages without a bounds
        // check of its own.
        CheckStageDeals(stage);
        CheckStageTrucks(stage, CheckedStageBoxes(stage));
    }
}

// `where` opens the message and `item` is the entry of the field to blame. For the second box
// stage the caller passes "stage 2 makes" and item 1. Callers pass -1 for `layout` and
// `fragileInitColor`, where they have no stage entry to point at.
void Board::CheckBoxColor(ColorType color, const Object& owner, const std::string& field, int item,
                          const std::string& where) const {
    // A box of a colour without a look cannot be painted, and one without first-fill odds is never counted,
    // so the tray never deals a coloured drone for it.
    const Ref<GoalDictSO> boxLooks = boxController->GoalDict();
    // A board without a look dictionary skips this test, but the odds below are still required.
    if (boxLooks && !boxLooks->Has(color)) {
        throw InvalidField(owner, field,
                           where + " a " + NameOf(color) + " box, but " + NameOf(color) +
                               " has no look among the board's looks",
                           item);
    }
    if (!boxController->InitWeight().ContainsKey(color)) {
        throw InvalidField(
            owner, field,
            where + " a " + NameOf(color) + " box, but initWeight gives " + NameOf(color) + " no odds", item);
    }
}

// Hand-made shapes belong to no stage, so they are checked once, ahead of the stage loop. The item
// is the shape's own index in initShapes.
void Board::CheckTrayLooks() const {
    for (size_t i = 0; i < tray->InitShapes().size(); ++i) {
        const Ref<GoalSO> look = tray->InitShapes()[i].ColorType;
        // A shape with no look set passes, and so does every shape when the tray has no look
        // dictionary.
        if (look && tray->GoalDict() && !tray->GoalDict()->Has(look->ColorType())) {
            throw InvalidField(*tray, "initShapes",
                               "a hand-made shape is " + NameOf(look->ColorType()) +
                                   ", which has no look among the tray's looks",
                               static_cast<int>(i));
        }
    }
}

// Confirms that the box and tray lists both have an entry for this truck stage, so that later code
// can index them. Messages count stages from 1 while items count from 0: the entry at index 2 is
// called "stage 3".
void Board::CheckStageDeals(size_t stage) const {
    const std::string name = "stage " + std::to_string(stage + 1);
    // No item is given here or for a missing tray stage, as there is no entry to point at.
    if (stage >= boxController->BoxStages().size()) {
        throw InvalidField(*boxController, "boxStages", name + " has trucks but no box colours");
    }
    const auto& trayStages = tray->TrayStages();
    if (stage >= trayStages.size()) {
        throw InvalidField(*tray, "trayStages", name + " has trucks but no shapes to deal");
    }
    // The entry exists by now, so it can be indexed, and the error can point at it.
    if (trayStages[stage].Shapes.empty()) {
        throw InvalidField(*tray, "trayStages", name + " has no shapes to deal", static_cast<int>(stage));
    }
}

// Gathers the stage's colours and fragile counts while checking each colour, so a returned result
// holds only colours that passed. `stage` must already be within BoxStages.
Board::StageBoxes Board::CheckedStageBoxes(size_t stage) const {
    const std::string name = "stage " + std::to_string(stage + 1);
    StageBoxes boxes;
    for (const ColorType color : boxController->BoxStages()[stage].ColorInStage) {
        CheckBoxColor(color, *boxController, "boxStages", static_cast<int>(stage), name + " makes");
        boxes.colors.insert(color);
    }
    // There may be more truck stages than drawn ones. A stage beyond the drawing has no presets,
    // and StageCells would throw for it.
    if (static_cast<int>(stage) < layout.StageCount()) {
        const auto cells = layout.StageCells(static_cast<int>(stage));
        for (size_t x = 0; x < cells.size(); ++x) {
            for (size_t y = 0; y < cells[x].size(); ++y) {
                const BoardLayout::Cell& cell = cells[x][y];
                // Holes and generated cells both leave `preset` false, so neither adds a box.
                if (!cell.preset) {
                    continue;
                }
                CheckBoxColor(cell.box.ColorType, *this, "layout", -1,
                              name + " presets at the cell " + std::to_string(x) + "," + std::to_string(y));
                boxes.colors.insert(cell.box.ColorType);
                if (cell.box.BoxType == BoxType::FRAGILE) {
                    ++boxes.fragile[cell.box.ColorType];
                }
            }
        }
    }
    // After the first stage the trucks themselves order their fragile boxes, so only the first stage can run
    // short of them.
    if (stage == 0) {
        for (const ColorType color : boxController->FragileColors()) {
            CheckBoxColor(color, *boxController, "fragileInitColor", -1, "fragileInitColor asks for");
            // Each listing counts as one box: a colour listed twice in fragileInitColor with one
            // fragile preset comes to 3.
            ++boxes.fragile[color];
        }
    }
    return boxes;
}

// Looks and colours are checked truck by truck in every stage, and then the fragile totals for the
// first stage alone. `boxes` must be the result for the same stage.
void Board::CheckStageTrucks(size_t stage, const StageBoxes& boxes) const {
    const std::string name = "stage " + std::to_string(stage + 1);
    const int item = static_cast<int>(stage);
    const GoalStage& trucks = goalController->GoalStages()[stage];
    std::map<ColorType, int> fragileNeeded;
    // Pointers let one loop serve both lanes without copying their lists.
    for (const auto* lane : {&trucks.UpperGoalInfos, &trucks.LowerGoalInfos}) {
        for (const GoalInfo& truck : *lane) {
            const std::string color = NameOf(truck.ColorType);
            if (goalController->GoalDict() && !goalController->GoalDict()->Has(truck.ColorType)) {
                throw InvalidField(*goalController, "goalStages",
                                   fmt::format("{} has a {} truck, but {} has no look among the lanes' looks",
                                               name, color, color),
                                   item);
            }
            // A truck whose every place is fragile is served by fragile boxes alone, counted below.
            if (truck.FragileNeeded < truckPlaces && !boxes.colors.contains(truck.ColorType)) {
                throw InvalidField(
                    *goalController, "goalStages",
                    fmt::format("{0} has a {1} truck, but the stage makes no {1} boxes: add {1} "
                                "to its colorInStage or preset one",
                                name, color),
                    item);
            }
            // Trucks of one colour share one supply, whichever lane they stand in, so their needs
            // are summed: 2 in the upper lane and 1 in the lower need 3.
            fragileNeeded[truck.ColorType] += truck.FragileNeeded;
        }
    }
    if (stage != 0) {
        return;
    }
    for (const auto& [color, needed] : fragileNeeded) {
        // A colour that no preset or fragileInitColor entry gives is missing from the map and
        // counts as 0.
        const auto given = boxes.fragile.find(color);
        const int have = given == boxes.fragile.end() ? 0 : given->second;
        // Exactly enough passes: with 3 needed, 3 given is accepted and 2 is refused.
        if (have < needed) {
            throw InvalidField(*goalController, "goalStages",
                               name + "'s " + NameOf(color) + " trucks need " + std::to_string(needed) +
                                   " fragile boxes, but the presets and fragileInitColor give only " +
                                   std::to_string(have),
                               item);
        }
    }
}

// An empty layout passes without needing prefabs. Otherwise each stage is tested for its number of
// rows, their width and their cells, in that order, before its cells are compared with the first
// stage.
void Board::CheckLayout() const {
    if (layout.Empty()) {
        return;
    }
    if (!layout.slotPrefab || !layout.spawnPointPrefab) {
        throw InvalidField(*this, "layout", "needs a slotPrefab and a spawnPointPrefab");
    }
    for (int stage = 0; stage < layout.StageCount(); ++stage) {
        const auto& rows = layout.stages[static_cast<size_t>(stage)];
        // Fewer rows are allowed. More would give StageCells a y past the end of its columns,
        // which are as long as the first stage.
        if (static_cast<int>(rows.size()) > layout.Length()) {
            throw InvalidField(*this, "layout", "a later stage draws more rows than the first");
        }
        for (const std::string& row : rows) {
            const std::vector<std::string> cells = BoardLayout::SplitRow(row);
            // The width comes from the first row of the first stage and binds the rows of all
            // stages.
            if (static_cast<int>(cells.size()) != layout.Width()) {
                throw InvalidField(*this, "layout", "the row '" + row + "' is not as wide as the first");
            }
            for (const std::string& cell : cells) {
                // The cell is read only to see whether it throws, and the message is passed on as
                // an error of this board's `layout`. After this loop StageCells can read the stage
                // without meeting a bad cell.
                try {
                    BoardLayout::ReadCell(cell);
                } catch (const std::invalid_argument& error) {
                    throw InvalidField(*this, "layout", error.what());
                }
            }
        }
        // Only the first stage shapes the board: a later one that moves a hole would lose its presets, or
        // show the author a hole that is not there.
        if (stage == 0) {
            continue;
        }
        // Both grids have the first stage's size, so the same [x][y] is valid in either.
        const auto first = layout.StageCells(0);
        const auto later = layout.StageCells(stage);
        for (int x = 0; x < layout.Width(); ++x) {
            // Only the rows that this stage draws are compared: with 3 rows against the first
            // stage's 5, y runs from 0 to 2.
            for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
                const BoardLayout::Cell& cell = later[static_cast<size_t>(x)][static_cast<size_t>(y)];
                // A later stage's boxes come in with the refill, which puts no chains on: a chain drawn there
                // would be lost without a word.
                if (cell.preset && cell.box.ChainLayer > 0) {
                    throw InvalidField(*this, "layout",
                                       "stage " + std::to_string(stage + 1) + " chains the box at the cell " +
                                           std::to_string(x) + "," + std::to_string(y) +
                                           ", but only the first stage's boxes can stand chained");
                }
                // A '.' over a hole passes, since it claims neither a hole nor a box. A '-' over a
                // slot and a colour letter over a hole are refused.
                if ((cell.hole || cell.preset) &&
                    cell.hole != first[static_cast<size_t>(x)][static_cast<size_t>(y)].hole) {
                    throw InvalidField(*this, "layout",
                                       "stage " + std::to_string(stage + 1) + " draws the cell " +
                                           std::to_string(x) + "," + std::to_string(y) +
                                           (cell.hole ? " as a hole, where the first stage has a slot"
                                                      : " with a box, where the first stage has a hole"));
                }
            }
        }
    }
}

}  // namespace Carrowind
