#pragma once

namespace Carrowind {

/// The seven colours that key boxes, drones, trucks and every table of looks, in this order.
enum class ColorType { Red, Blue, Green, Yellow, Purple, Pink, Cyan };

/// Also the key of the box pools.
enum class BoxType { NORMAL, FRAGILE };

/// A slot that only passes boxes on, or one that makes new ones at the top of its column.
enum class BoardSlotType { MOVE, SPAWN };

/// Also the key of the drone pools. A coloured drone takes only boxes of its own colour.
enum class DroneType { NORMAL, COLORED };

/// The member names are also the item ids under which their price is spent.
enum class PowerUpType { REFRESH, EXTRA_SLOT, PICK_UP, DYNAMITE };

}  // namespace Carrowind
