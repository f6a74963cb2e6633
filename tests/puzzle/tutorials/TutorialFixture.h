#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Vector.h"
#include "puzzle/PuzzleGame.h"

class BaseFTUE;

namespace Carrowind {
class BoardSlot;
class CW_LevelController;
class DroneGroup;
}  // namespace Carrowind

/// A small level on the real level template, under the real camera and the real screen over the level, with
/// one lesson or more among its children. It keeps the shapes of each deal as the tray hands them out.
class TutorialFixture : public testing::Test {
protected:
    struct Level {
        std::string rows;  ///< The board's one stage, such as R"("R R", "B B")".
        std::string colours = "Red, Blue";
        std::string goals = "upperGoalInfos: [{colorType: Red}], lowerGoalInfos: [{colorType: Blue}]";
        std::string shapes = "{localIndexes: [[0, 0]]}";
        std::vector<std::string> lessons;  ///< Children of the level's root, each a flow mapping.
    };

    TutorialFixture();

    /// Spawns the level; the level starts in the next frame.
    void Spawn(const Level& level);

    /// The level as the player sees its number: progress is set to the level before it.
    static void SetShownLevel(int level);
    /// The stored pass flag "tutorials/NAME-passed".
    static bool Passed(std::string_view name);
    static void SetPassed(std::string_view name);

    template <class T>
    Engine::Ref<T> Lesson() const {
        return levelObject->GetComponentInChildren<T>(Engine::Search::IncludeInactive);
    }
    Engine::Ref<Carrowind::BoardSlot> Slot(int x, int y) const;
    /// Whether the object is on the layer that the overlay cameras draw above the darkening.
    static bool IsLit(Engine::Ref<Engine::SceneObject> object);
    /// Whether the object at the end of this path under the level is shown.
    bool Shows(std::string_view path) const;

    static Engine::Vector2 ScreenOf(Engine::Vector3 world);
    void TapAt(Engine::Vector3 world) { game.Tap(ScreenOf(world)); }
    /// Taps the middle of a button of the power-up row, such as "PickUpButton".
    void TapButton(std::string_view name);
    /// Presses on the shape in the tray and moves until the shape hangs over the slot as the player sees it,
    /// then lets go.
    void Drag(Engine::Ref<Carrowind::DroneGroup> group, Engine::Ref<Carrowind::BoardSlot> slot);
    /// Presses on the shape and says whether the level took it up; lets go again where it was pressed.
    bool CanPickUp(Engine::Ref<Carrowind::DroneGroup> group);

    PuzzleGame game;
    Engine::Ref<Engine::SceneObject> screen;
    Engine::Ref<Engine::SceneObject> levelObject;
    Engine::Ref<Carrowind::CW_LevelController> level;
    /// The shapes of every deal so far, in dealing order.
    std::vector<Engine::Ref<Carrowind::DroneGroup>> dealt;

private:
    Engine::Ref<Engine::SceneObject> listener;
};
