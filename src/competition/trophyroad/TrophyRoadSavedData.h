#pragma once

#include <memory>
#include <vector>

#include "core/persistence/SavedDataSO.h"

namespace VantorGames::PvP::TrophyRoad {

/// What the trophy road keeps in its save file: for every milestone of the road, in road order, whether it
/// was claimed. Unlocks are worked out again from the medals, and never saved.
class TrophyRoadSavedData : public SavedData {
public:
    /// One milestone's saved state.
    class MilestoneState : public Engine::Record {
    public:
        static void Describe(Engine::Type<MilestoneState>& type);

        /// The handler by which a claimed milestone marks its state.
        void MarkClaimed() { claimed = true; }

        bool claimed = false;
    };

    static void Describe(Engine::Type<TrophyRoadSavedData>& type);

    std::vector<std::shared_ptr<MilestoneState>> milestoneStates;
};

}  // namespace VantorGames::PvP::TrophyRoad
