#pragma once

#include "engine/scene/Component.h"

class PPrefStringVariable;
class PvPArenaVariable;

namespace VantorGames {
class StateGameController;
}

/// Counts each won level as a match won in the chosen arena: the arena's medals, and a pack from the arena's
/// collection into the pack dock. When the dock is full, the pack waits, by its guid, to be offered at the
/// next visit home; nothing interrupts the level's own win.
class LevelWinMatchReward : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelWinMatchReward>& type);

    /// What one won level earns.
    void RewardWonMatch();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleStateChanged();

    Engine::Ref<VantorGames::StateGameController> stateGameController;
    Engine::Ref<PvPArenaVariable> chosenArena;
    /// The latest pack that found the dock full; empty when none waits.
    Engine::Ref<PPrefStringVariable> waitingPack;
    bool isRewarded = false;  ///< For the level that has just ended.
};
