#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "puzzle/PuzzleGame.h"
#include "puzzle/PuzzleTypes.h"
#include "puzzle/analytics/GA_LevelData.h"
#include "puzzle/analytics/vendors/TarselSdk.h"
#include "shell/economy/CurrencySO.h"

/// The game's real managers and a level's real analytics, with the publisher's kit recording, and the level
/// controller's reports made by hand in its order: each bus code first, then the level event that goes with
/// it.
class AnalyticsFixture : public testing::Test {
protected:
    explicit AnalyticsFixture(std::function<void(Engine::TypeRegistry&)> registerMore = nullptr);

    /// What the publisher's kit has been handed since the last call, one line a call.
    std::vector<std::string> Sent();

    void StartLevel(int stageCount, int reward);
    void ClearStage(int newStage);
    /// With the win reward's economy event between the end code and the level event.
    void WinLevel(int winReward);
    void LoseLevel();
    void UsePowerUp(Carrowind::PowerUpType type);

    PuzzleGame game;
    const std::shared_ptr<Carrowind::Tarsel::RecordingTarselSdk> publisher =
        std::make_shared<Carrowind::Tarsel::RecordingTarselSdk>();
    Engine::Ref<Carrowind::GA_LevelData> context;
    Engine::Ref<CurrencySO> coins;
    Engine::Ref<PPrefIntVariable> levelIndex;
    /// What the kit was handed as the game started.
    std::vector<std::string> sentAtLaunch;
};
