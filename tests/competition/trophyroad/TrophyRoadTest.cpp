/*
 * Follows the scene component that, shortly after it is spawned, unlocks what the medals reach and
 * opens the road by itself when the player returns from a match with a new milestone. The tests
 * raise the scene-loaded event to say where the player came from, set the medals, then let game
 * time run past the component's delay.
 */
#include "competition/trophyroad/TrophyRoad.h"

#include <gtest/gtest.h>

#include "competition/trophyroad/TrophyRoadEventCode.h"
#include "competition/trophyroad/TrophyRoadFixture.h"
#include "core/events/GameEventHandler.h"
#include "meta/BusLog.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/arenas/PvPArenaVariable.h"
#include "shell/startup/SceneManagementEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::GameManagement::SceneManagementEventCode;
using VantorGames::PvP::TrophyRoad::TrophyRoad;

namespace {

class TrophyRoadTest : public TrophyRoadFixture {
protected:
    void SpawnHook() { game.Spawn("components: [TrophyRoad: {trophyRoadSO: road-test/road}]"); }

    static void LoadSceneFrom(const std::string& origin) {
        GameEventHandler::Invoke(SceneManagementEventCode::OnLoadSceneCompleted,
                                 {"MainScene", origin, Value()});
    }
};

}  // namespace

TEST_F(TrophyRoadTest, BackFromAMatchWithANewMilestoneReachedTheRoadOpensByItselfOnce) {
    LoadedRoad();
    const BusLog openings(TrophyRoadEventCode::OnTrophyRoadOpened);
    int unlocks = 0;
    MilestoneAt(0)->OnUnlocked.Add({MilestoneAt(0), [&unlocks] { ++unlocks; }});
    SpawnHook();
    LoadSceneFrom("PvP");
    EXPECT_TRUE(TrophyRoad::BackFromPvP());
    SetMedals(120);

    // The pass runs between 0.05 and 0.15 seconds after the spawn, so medals set just before the
    // wait still count.
    game.Wait(0.05f);
    EXPECT_TRUE(openings.raises.empty());
    game.Wait(0.1f);
    EXPECT_EQ(openings.raises.size(), 1u);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Ref(Road()->CurrentChosenArena()->GetValue()), Arena("depot"));

    // Nothing newly reached: no opening.
    SpawnHook();
    game.Wait(0.2f);
    EXPECT_EQ(openings.raises.size(), 1u);
}

TEST_F(TrophyRoadTest, AfterAnyOtherSceneMilestonesUnlockQuietlyAndTheRoadStaysShut) {
    LoadedRoad();
    const BusLog openings(TrophyRoadEventCode::OnTrophyRoadOpened);
    int unlocks = 0;
    MilestoneAt(0)->OnUnlocked.Add({MilestoneAt(0), [&unlocks] { ++unlocks; }});
    SpawnHook();
    LoadSceneFrom("PvP");
    // The latest scene load decides: it replaces the match as the place the player came from.
    LoadSceneFrom("Characters");
    EXPECT_FALSE(TrophyRoad::BackFromPvP());
    SetMedals(30);

    game.Wait(0.2f);

    EXPECT_TRUE(MilestoneAt(0)->Unlocked());
    EXPECT_EQ(unlocks, 0);
    EXPECT_TRUE(openings.raises.empty());
}
