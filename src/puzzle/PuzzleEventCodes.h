#pragma once

// The codes that the puzzle raises on the event bus. Each comment gives the payload; [] is the shared empty
// array. A code marked "unused" is never raised by the game, and is there for scene bindings.

namespace Carrowind {

enum class CW_LevelControllerEventCode {
    OnStartLevel,    ///< [int stage count, int announced win reward]
    OnUpdateStage,   ///< [int new stage number]
    OnSlotSelected,  ///< unused
    OnWinLevel,      ///< []
    OnLoseLevel,     ///< []
    OnDisableLevel,  ///< []
    OnEndLevel,      ///< [bool won]
    OnStartDrag,     ///< []
    OnEndDrag,       ///< []
};

enum class UIEventCode {
    OnClickRestartButton,  ///< []
    OnClickNextButton,     ///< []
    OnClickPowerUpButton,  ///< [PowerUpType]
    OnUpdatePowerUpUI,     ///< []
};

enum class PowerUpEventCode {
    OnUsePowerUp,  ///< [PowerUpType], once the power-up has taken effect
    OnEndPowerUp,  ///< unused
};

enum class CancelPowerUpEventCode {
    OnCancel,  ///< [PowerUpType]
};

enum class GoalEventCode {
    OnFull_Logic,   ///< [Goal], when as many boxes are on their way as it has places
    OnFull_Visual,  ///< [Goal], when they have all landed
};

enum class GoalControllerEventCode {
    OnCompleteInitGoal,  ///< [], when a stage's trucks are in place
    OnUpdateGoal,        ///< [GoalController]
    OnUpdateStage,       ///< [GoalController]
};

enum class DroneGroupEventCode {
    OnGrab,         ///< unused
    OnAnimateGrab,  ///< [the group's drones in order, DroneGroup], after a valid drop
};

enum class DroneEventCode {
    OnCompleteGrab,            ///< [Drone], when its box has become its child
    OnCompleteMoveOutOfBoard,  ///< unused
};

enum class DroneOnSlotEventCode {
    OnFlyToGoal,     ///< [DroneOnSlot], when the drone is committed to a truck
    OnEndFlyToGoal,  ///< [DroneOnSlot], when its delivery is over
};

enum class TrayEventCode {
    OnSpawnDrone,  ///< [the groups of this deal, in dealing order]
};

enum class BoxEventCode {
    OnUnlock,  ///< [], when a box loses its last chain during play
};

enum class BoardEventCode {
    OnClickSlot,  ///< [the slot's place on the grid]
};

enum class DockEventCode {
    OnFullDock_Logic,  ///< unused
};

}  // namespace Carrowind
