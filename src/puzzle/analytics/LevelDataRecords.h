#pragma once

#include <string>

#include "engine/content/Type.h"

// The plain records that the per-level analytics context keeps. They live with the context and are saved
// nowhere, except for the attempt counts, which the player's preferences keep.

namespace Carrowind {

/// Which level is played, and how often it has been started.
struct LevelMissionData {
    static void Describe(Engine::Type<LevelMissionData>& type);

    /// Read from the player's preferences under "Mission_" and the mission id, 0 while there is none. Every
    /// read goes to the store.
    int MissionAttempt() const;
    void SetMissionAttempt(int value);
    /// Such as main_7.
    std::string MissionName() const;

    std::string MissionType = "main";  ///< Never changes.
    int MissionID = 1;                 ///< The level's number as the player sees it.
    int MissionReward = 0;             ///< As announced when the level started.
};

/// How far the player has got in the level, and how long it took.
struct LevelGameplayData {
    static void Describe(Engine::Type<LevelGameplayData>& type);

    int TargetScore = 0;   ///< The level's stage count.
    int TimeInLevel = 0;   ///< Whole seconds from the start of the last level that ended to its end.
    int ReachedScore = 1;  ///< 1 + the stages cleared.
};

/// The player's coins.
struct LevelEconomyData {
    static void Describe(Engine::Type<LevelEconomyData>& type);

    int CoinBalance = 0;  ///< As the level started.
    int CoinSpent = 0;    ///< Since the context was made.
};

/// The power-ups taken into use.
struct LevelBoosterData {
    static void Describe(Engine::Type<LevelBoosterData>& type);

    int BoosterUsed = 0;  ///< Since the context was made.
};

/// What the player has watched for a reward.
struct LevelMonetizationData {
    static void Describe(Engine::Type<LevelMonetizationData>& type);

    int RVWatched = 0;  ///< Nothing counts them yet.
};

}  // namespace Carrowind
