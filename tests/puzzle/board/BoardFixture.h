#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "puzzle/PuzzleGame.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/BoxController.h"
#include "puzzle/board/Column.h"
#include "puzzle/level/BoxPooling.h"

/// A headless game with a box pool of both kinds, the looks of every colour, and a board whose slots, box
/// controller and presets each test writes. Slots stand a unit apart along z, front first.
class BoardFixture : public testing::Test {
protected:
    BoardFixture();

    /// Spawns the board: `controller` is the BoxController's fields, `slots` the children of the object
    /// "Column", each a full object entry.
    void SpawnBoard(std::string_view controller, const std::vector<std::string>& slots);

    /// A slot named Slot<index> at z = index. `extra` adds BoardSlot fields, such as presets.
    static std::string Slot(int index, std::string_view extra = "");
    /// A spawn point beyond `length` slots.
    static std::string SpawnPoint(int length, std::string_view extra = "");

    Engine::Ref<Carrowind::BoardSlot> SlotAt(int index) const;
    /// A column of the first `length` slots, with the spawn point.
    Carrowind::Column MakeColumn(int length) const;
    /// Bare trucks of those colours, as the lanes would serve them.
    std::vector<Engine::Ref<Carrowind::Goal>> Trucks(const std::vector<Carrowind::ColorType>& colors);
    /// The colours of the boxes on the first `length` slots, "-" for none, with "*" after a chained one.
    std::string Colors(int length) const;

    PuzzleGame game;
    Engine::Ref<Engine::SceneObject> board;
    Engine::Ref<Carrowind::BoxController> controller;
    Engine::Ref<Carrowind::GoalDictSO> looks;
};
