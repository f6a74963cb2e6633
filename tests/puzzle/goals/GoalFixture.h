#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "puzzle/PuzzleGame.h"
#include "puzzle/board/Box.h"
#include "puzzle/goals/GoalController.h"

/// A headless game with the looks of Red, Blue and Green, a box pool, and a truck template of three normal
/// places, three fragile ones, a dust effect for each and a bubble. It writes down the trucks' and the
/// controller's codes as they are raised.
class GoalFixture : public testing::Test {
protected:
    GoalFixture();
    ~GoalFixture() override;

    /// A truck on its own, set up in that colour.
    Engine::Ref<Carrowind::Goal> SpawnTruck(Carrowind::ColorType color, int fragileNeeded);
    /// The level: a lane controller over `stages` (its goalStages), with spacing 2, trucks made 10 to the
    /// left of their queue places and driving off to x = 12.
    Engine::Ref<Carrowind::GoalController> SpawnLanes(std::string_view stages);

    /// Sends three boxes to the truck and lands them, one at a time.
    static void Fill(Engine::Ref<Carrowind::Goal> goal);
    /// A box of the pool, put into the truck's first free place.
    Engine::Ref<Carrowind::Box> Load(Engine::Ref<Carrowind::Goal> goal);

    /// The codes raised since the last call, such as "Visual(2)" for a truck whose visual count read 2.
    std::vector<std::string> TakeCodes();

    PuzzleGame game;
    Engine::Ref<Engine::SceneObject> level;
    Engine::Ref<Carrowind::GoalDictSO> looks;

private:
    void Record(std::string code) { codes.push_back(std::move(code)); }

    Engine::Ref<Engine::SceneObject> listener;
    std::vector<std::string> codes;
};
