#pragma once

#include <string>
#include <vector>

#include "puzzle/board/BoardFixture.h"
#include "puzzle/drones/DroneGroup.h"

/// A board drawn as rows of cells, with the game's drone templates in a drone pool and a tray anchor in
/// front of it. Cells are a unit apart, x across a row and y from the first row on: a colour's letter
/// (R, B, G, Y, P, K for pink, C) is a box, lower case a fragile one; `.` is a slot without a box and ` ` no
/// slot at all.
class DroneFixture : public BoardFixture {
protected:
    DroneFixture();

    void SpawnGrid(const std::vector<std::string>& rows);
    Engine::Ref<Carrowind::BoardSlot> Cell(int x, int y) const { return grid[x][y]; }
    Engine::Ref<Carrowind::Box> BoxAt(int x, int y) const { return grid[x][y]->BoxOnSlot(); }

    /// A group dealt onto the tray anchor with a drone for each offset; `colors` gives the first drones
    /// their colours, and the rest are normal. It has landed unless `land` is false.
    Engine::Ref<Carrowind::DroneGroup> Deal(const std::vector<Engine::Vector2Int>& offsets,
                                            const std::vector<Carrowind::ColorType>& colors = {},
                                            bool land = true);

    Engine::Ref<Engine::SceneObject> level;
    Engine::Ref<Engine::Transform> trayAnchor;
    Carrowind::DroneGroup::Grid grid;
};
