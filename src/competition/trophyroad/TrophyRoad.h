#pragma once

#include "engine/base/Static.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "shell/startup/SceneName.h"

class PPrefBoolVariable;

namespace VantorGames::PvP::TrophyRoad {

class TrophyRoadSO;

/// The trophy road's hook in a scene: shortly after the scene starts it unlocks what the medals have
/// reached, arenas first and then milestones, and opens the road by itself when the player has just come
/// back from a match and a milestone was newly reached.
class TrophyRoad : public Engine::Component {
public:
    static void Describe(Engine::Type<TrophyRoad>& type);

    /// Whether the latest scene load came from the match scene.
    static bool BackFromPvP() { return *backFromPvP; }

protected:
    void OnWake() override;
    void OnStart() override;

private:
    /// Heard for the whole run of the game, from the first hook that wakes.
    static void HandleLoadSceneCompleted(const Engine::Payload& args);

    Engine::Routine CRCheckAutoOpen();
    void CheckAutoOpen();

    /// The scene that counts as the match scene, as the hook that woke last names it.
    static inline Engine::Static<GameManagement::SceneName> PvPSceneName;
    static inline Engine::Static<bool> backFromPvP;
    static inline Engine::Static<bool> eventSubscribed;

    Engine::Ref<TrophyRoadSO> trophyRoadSO;
    GameManagement::SceneName pvpSceneName = GameManagement::SceneName::PvP;
    /// Read by nothing.
    Engine::Ref<PPrefBoolVariable> PPrefFTUEOpen;
    bool existsUnlocked = false;
};

}  // namespace VantorGames::PvP::TrophyRoad
