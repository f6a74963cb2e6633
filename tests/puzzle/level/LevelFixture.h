#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/Payload.h"
#include "puzzle/PuzzleGame.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/CW_LevelController.h"

/// One red truck in the upper lane and one blue in the lower: what most boards of red and blue boxes need.
inline constexpr std::string_view redAndBlueTrucks =
    "upperGoalInfos: [{colorType: Red}], lowerGoalInfos: [{colorType: Blue}]";

/// A level made from the game's level template under the game's camera, with its board, trucks and first
/// shapes written by each test. The pointer drags shapes through the camera as a player's finger would, and
/// the level's events are written down as they are raised.
class LevelFixture : public testing::Test {
protected:
    /// What a test draws of its level: one entry per stage in each list.
    struct Level {
        std::vector<std::vector<std::string>> boards;  ///< Rows of cells, far row first.
        std::vector<std::string> colors;               ///< The box colours, as "[Red, Blue]".
        std::vector<std::string> trucks;               ///< "upperGoalInfos: [...], lowerGoalInfos: [...]".
        std::string shapes = "[]";                     ///< The first shapes dealt, in place order.
        int maxStage = 1;
        std::string boxController;  ///< More BoxController fields, ending in ", ".
        std::string tray;           ///< More Tray fields, ending in ", ".
        std::string layout;         ///< More fields of the board's layout, ending in ", ".
    };

    LevelFixture();

    /// Spawns the level and steps until its trucks are in place, its first shapes have landed and its boxes
    /// have come in.
    void SpawnLevel(const Level& level);
    /// Spawns the in-level screens over the level to come.
    void SpawnHud();

    Engine::Ref<Carrowind::BoardSlot> Cell(int x, int y) const { return board->Grid()[x][y]; }
    Engine::Ref<Carrowind::Box> BoxAt(int x, int y) const;
    /// The board's boxes, far row first as drawn: a colour's letter, small for fragile, with the chain layers
    /// after it; "." for an empty slot and "-" for a hole.
    std::vector<std::string> Drawn() const;
    /// The shapes waiting in the tray, left to right.
    std::vector<Engine::Ref<Carrowind::DroneGroup>> Shapes() const;
    static bool IsOutlined(Engine::Ref<Carrowind::Box> box);

    /// Where the camera shows a point, in screen pixels.
    static Engine::Vector2 ScreenOf(Engine::Vector3 world);
    /// Presses on the shape and holds it until it has lifted and moved ahead of the finger.
    void Pick(Engine::Ref<Carrowind::DroneGroup> shape);
    /// Moves the finger so that the held shape's anchor drone is over the slot, as the camera sees it.
    void HoldOver(Engine::Ref<Carrowind::BoardSlot> slot);
    /// Picks the shape, holds it over the slot and lets go.
    void Drop(Engine::Ref<Carrowind::DroneGroup> shape, Engine::Ref<Carrowind::BoardSlot> slot);

    /// Steps until `done` holds, at most `seconds`; tells how long that took, or -1.
    float WaitFor(const std::function<bool()>& done, float seconds);
    /// The events written down since it was last asked, by name, with their payloads.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    /// The haptic flashes played since it was last asked.
    std::vector<std::string> TakeFlashes();

    PuzzleGame game;
    Engine::Ref<Engine::SceneObject> level;
    Engine::Ref<Carrowind::CW_LevelController> controller;
    Engine::Ref<Carrowind::Board> board;

private:
    void Watch(Engine::EnumValue code);

    Engine::Vector2 pressedAt{0};
    Engine::Vector3 heldFrom{0};
    std::vector<std::string> events;
};
