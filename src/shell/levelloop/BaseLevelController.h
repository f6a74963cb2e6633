#pragma once

#include "shell/levelloop/LevelController.h"

/// The common base of the game's level controllers: a win or a loss ends the level, and tells the loop which
/// it was. It also ends the level on the bus's LevelEventCode::OnWinLevel and OnLoseLevel.
class BaseLevelController : public VantorGames::LevelController {
public:
    static void Describe(Engine::Type<BaseLevelController>& type);

    bool IsVictory() const override { return isVictory; }

    virtual void OnWinLevel();
    virtual void OnLoseLevel();

protected:
    /// A subclass calls these first when it wakes, and last when it is destroyed.
    void OnWake() override;
    void OnDestroy() override;

    bool isVictory = false;
};
