#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "engine/object/Ref.h"
#include "playtest/Report.h"
#include "puzzle/PuzzleTypes.h"

namespace Carrowind {
class DroneGroup;
}

namespace Playtest {

/// One cell of the board as it looks: the box on it, if any.
struct SlotView {
    Engine::Vector2Int index;
    Engine::Vector3 position;  ///< In the world.
    std::optional<Carrowind::ColorType> box;
    bool isFragile = false;
    int chains = 0;
    bool isSettled = true;  ///< The box is not entering or sliding.
};

/// A shape resting in the tray.
struct ShapeView {
    struct Drone {
        Engine::Vector2Int offset;  ///< In the shape's own grid; the first drone's is the anchor.
        std::optional<Carrowind::ColorType> color;  ///< A coloured drone's.
    };

    Engine::Ref<Carrowind::DroneGroup> group;
    std::vector<Drone> drones;
};

/// The front truck of a lane.
struct TruckView {
    Carrowind::ColorType color = Carrowind::ColorType::Red;
    int needed = 0;         ///< Places no drone is on its way to.
    int fragileNeeded = 0;  ///< Of them, those kept for fragile boxes.
};

struct DockView {
    int slots = 0;
    std::vector<Carrowind::ColorType>
        parked;  ///< The colour of each box waiting in the dock, hovering ones too.
    int hovering = 0;
    int flying = 0;  ///< Drones on their way to a truck.

    int Free() const { return slots - static_cast<int>(parked.size()); }
};

/// What a player can see of the game: the level, its money, and the board, tray, dock and trucks.
struct LevelView {
    std::optional<int> level;
    std::optional<int> stage;
    std::string phase = "loading";  ///< loading, playing, won or lost.
    double coins = 0;
    double gems = 0;
    double medals = 0;
    std::vector<SlotView> board;
    std::vector<ShapeView> tray;
    DockView dock;
    std::vector<TruckView> trucks;
    std::vector<TruckView> queued;  ///< The trucks behind them in the lanes.

    /// None off the board.
    const SlotView* At(Engine::Vector2Int index) const;
};

LevelView SeeLevel();
DockView SeeDock();

/// Whether the shape has landed in the tray and sits in its place there.
bool RestsInTray(Engine::Ref<Carrowind::DroneGroup> group);

Json ToJson(const LevelView& view);

}  // namespace Playtest
