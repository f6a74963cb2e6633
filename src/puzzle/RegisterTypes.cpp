/*
 * Hands the puzzle's enums, assets and components to the engine's type registry. RegisterTypes is
 * the single way in and runs the helpers of the unnamed namespace one after another, each adding
 * the types of one area. The helpers share nothing but the registry they are passed. A new type
 * needs its header included above and its name in one of these lists.
 */
#include "puzzle/RegisterTypes.h"

#include "core/data/SerializedEnum.h"
#include "core/events/EventCodeAttribute.h"
#include "engine/content/Type.h"
#include "puzzle/PuzzleEventCodes.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/analytics/BoosterEventLogger.h"
#include "puzzle/analytics/EconomyEventLogger.h"
#include "puzzle/analytics/GA_LevelData.h"
#include "puzzle/analytics/GameStartEventInvoker.h"
#include "puzzle/analytics/LevelEventLogger.h"
#include "puzzle/analytics/TarselAnalyticServices.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/BoxController.h"
#include "puzzle/board/FragileBox.h"
#include "puzzle/drones/ColoredDrone.h"
#include "puzzle/drones/Drone.h"
#include "puzzle/drones/DroneGroup.h"
#include "puzzle/goals/Dock.h"
#include "puzzle/goals/GoalController.h"
#include "puzzle/goals/GoalDictSO.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/BoxPooling.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/level/DronePooling.h"
#include "puzzle/level/FXPooling.h"
#include "puzzle/level/PickUpHandler.h"
#include "puzzle/tray/Tray.h"
#include "puzzle/tutorials/ChainedBoxFTUE.h"
#include "puzzle/tutorials/ColoredDroneFTUE.h"
#include "puzzle/tutorials/ControlFTUE.h"
#include "puzzle/tutorials/FTUETextBox.h"
#include "puzzle/tutorials/FragileBoxFTUE.h"
#include "puzzle/tutorials/PowerUpFTUE.h"
#include "puzzle/ui/EndGameUI.h"
#include "puzzle/ui/HasCancelPowerUpButtonUI.h"
#include "puzzle/ui/LevelUI.h"
#include "puzzle/ui/PowerUpButtonUI.h"
#include "puzzle/ui/PowerUpSO.h"
#include "puzzle/ui/PowerUpUI.h"
#include "puzzle/ui/SettingButtonUI.h"
#include "puzzle/ui/SettingPanelUI.h"
#include "puzzle/ui/StageNodeUI.h"
#include "puzzle/ui/StageUI.h"
#include "puzzle/ui/UIManager.h"

namespace {

using namespace Carrowind;

// Holds the enums that several areas share, along with the goal assets. The attribute given as the
// second template argument tells two families apart: enums marked for serialization and enums of
// event codes.
void RegisterVocabulary(Engine::TypeRegistry& types) {
    types.AddEnum<ColorType, SerializeEnumAttribute>();
    types.AddEnum<BoxType, SerializeEnumAttribute>();
    types.AddEnum<BoardSlotType, SerializeEnumAttribute>();
    // Added without an attribute, unlike the other enums in this function.
    types.AddEnum<BoxFlow>();
    types.AddEnum<DroneType, SerializeEnumAttribute>();
    types.AddEnum<PowerUpType, SerializeEnumAttribute>();

    // These match the enums of PuzzleEventCodes.h one for one, so a new enum of codes there needs
    // its own line here. The codes marked unused are covered too, since a whole enum is added at a
    // time.
    types.AddEnum<CW_LevelControllerEventCode, EventCodeAttribute>();
    types.AddEnum<UIEventCode, EventCodeAttribute>();
    types.AddEnum<PowerUpEventCode, EventCodeAttribute>();
    types.AddEnum<CancelPowerUpEventCode, EventCodeAttribute>();
    types.AddEnum<GoalEventCode, EventCodeAttribute>();
    types.AddEnum<GoalControllerEventCode, EventCodeAttribute>();
    types.AddEnum<DroneGroupEventCode, EventCodeAttribute>();
    types.AddEnum<DroneEventCode, EventCodeAttribute>();
    types.AddEnum<DroneOnSlotEventCode, EventCodeAttribute>();
    types.AddEnum<TrayEventCode, EventCodeAttribute>();
    types.AddEnum<BoxEventCode, EventCodeAttribute>();
    types.AddEnum<BoardEventCode, EventCodeAttribute>();
    types.AddEnum<DockEventCode, EventCodeAttribute>();

    // The goal assets go in here, ahead of the goal components that RegisterGoals adds.
    types.Add<GoalSO, GoalDictSO>();
}

// FX is nested in FXPooling, so it is added beside its owner and not with the shared enums. Drone
// is in this list as well, next to the boxes and slots.
void RegisterBoard(Engine::TypeRegistry& types) {
    types.AddEnum<FXPooling::FX, SerializeEnumAttribute>();
    types.Add<BoardSlot, Box, FragileBox, BoxController, Drone>();
    types.Add<BoxPooling, DronePooling, FXPooling>();
}

void RegisterGoals(Engine::TypeRegistry& types) {
    types.Add<Goal, GoalController, Dock>();
}

// Covers the level context, the services and the components that listen on the bus. BoosterEvent
// and EconomyEvent are absent because they are plain classes with static functions, not
// components.
void RegisterAnalytics(Engine::TypeRegistry& types) {
    types.Add<GA_LevelData, TarselAnalyticServices>();
    types.Add<BoosterEventLogger, EconomyEventLogger, GameStartEventInvoker, LevelEventLogger>();
}

void RegisterScreens(Engine::TypeRegistry& types) {
    types.Add<UIManager, EndGameUI, LevelUI, StageUI, StageNodeUI, SettingButtonUI, SettingPanelUI>();
    types.Add<PowerUpSO, PowerUpButtonUI, HasCancelPowerUpButtonUI, PowerUpUI>();
}

// Only the rest of the drone types: Drone itself is already in from RegisterBoard, and adding it
// here would list it twice.
void RegisterDrones(Engine::TypeRegistry& types) {
    types.Add<ColoredDrone, DroneGroup>();
}

void RegisterTray(Engine::TypeRegistry& types) {
    types.Add<Tray>();
}

// Board is added here, while its slots and boxes come from RegisterBoard.
void RegisterLevel(Engine::TypeRegistry& types) {
    types.Add<Board, CW_LevelController, PickUpHandler>();
}

void RegisterTutorials(Engine::TypeRegistry& types) {
    types.Add<FTUETextBox, ControlFTUE, ChainedBoxFTUE, ColoredDroneFTUE, FragileBoxFTUE, ExtraSlotFTUE,
              RefreshFTUE, PickUpFTUE>();
}

}  // namespace

// The vocabulary goes first, so the shared enums are in the registry before any component is
// added.
void Puzzle::RegisterTypes(Engine::TypeRegistry& types) {
    RegisterVocabulary(types);
    RegisterBoard(types);
    RegisterGoals(types);
    RegisterAnalytics(types);
    RegisterScreens(types);
    RegisterDrones(types);
    RegisterTray(types);
    RegisterLevel(types);
    RegisterTutorials(types);
}
