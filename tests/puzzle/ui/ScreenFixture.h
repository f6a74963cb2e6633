#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "puzzle/PuzzleGame.h"

/// A screen over a level written on the spot: a restart and a settings button at the top, the dimmer, the
/// win and lose panels, and a settings panel, on an overlay canvas above a plain button that stands for
/// whatever lies below, a little above the middle of the screen. Two levels, each a bare level controller,
/// are played by a loop of their own.
class ScreenFixture : public testing::Test {
protected:
    ScreenFixture();

    /// The screen, its loop wired in unless `withLoop` is false.
    Engine::Ref<Engine::SceneObject> SpawnScreen(bool withLoop = true);

    Engine::Ref<Engine::SceneObject> Find(std::string_view path) const;
    /// Taps the object at its centre, as a player would.
    void Tap(std::string_view path);
    /// Where the pointer meets the object's centre, in screen pixels.
    Engine::Vector2 CentreOf(std::string_view path) const;

    /// The level now loaded, or none.
    Engine::Ref<Engine::SceneObject> Level() const;
    void RaiseStartLevel(int stageCount);

    /// The haptic flashes played since it was last asked, by name.
    std::vector<std::string> Flashes();
    /// The clips started since it was last asked.
    std::vector<std::string> Sounds();

    PuzzleGame game;
    Engine::Ref<Engine::SceneObject> screen;
    int clicksBelow = 0;  ///< Taps that reached the button under the screen.
};
