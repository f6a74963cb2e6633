#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "puzzle/PuzzleGame.h"
#include "puzzle/PuzzleTypes.h"

/// The real screen over a level, with its four power-up buttons on the real power-up assets and the player's
/// coins. It writes down the power-up codes and the spending as they are raised.
class PowerUpFixture : public testing::Test {
protected:
    PowerUpFixture();

    /// The level as the player sees its number: progress is set to the level before it.
    void SetShownLevel(int level);
    void SetCoins(float coins);
    /// The stored uses of the power-up asset "powerups/NAME".
    void SetCount(std::string_view powerUp, int count);
    int Count(std::string_view powerUp);

    /// Raises the level start, on which the buttons redraw.
    void StartLevel();
    /// Taps the centre of a button of the row, such as "PickUpButton", as a player would.
    void Tap(std::string_view button);
    /// Raises the use of a power-up taking effect, as the tray, dock, board or pick-up would.
    static void TakeEffect(Carrowind::PowerUpType type);

    /// Whether the object under the row is shown, such as "PickUpButton/Cancel".
    bool Shows(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    Engine::Ref<Engine::SceneObject> Find(std::string_view path) const;

    /// The codes since the last call, such as "Click(PICK_UP)", "Used(REFRESH)", "Cancel(PICK_UP)",
    /// "UpdateUI" and "Spend(60, REFRESH)".
    std::vector<std::string> TakeCodes();
    /// The haptic flashes played since the last call, by name.
    std::vector<std::string> Flashes();

    PuzzleGame game;
    Engine::Ref<Engine::SceneObject> screen;

private:
    Engine::Ref<Engine::SceneObject> listener;
    std::vector<std::string> codes;
};
