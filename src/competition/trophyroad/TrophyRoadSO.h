#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/trophyroad/TrophyRoadSavedData.h"
#include "core/persistence/SavedDataSO.h"
#include "engine/object/CallbackList.h"
#include "shell/economy/ResourceLocation.h"

class CurrentHighestArenaVariable;
class HighestAchievedPPrefFloatTracker;
class PPrefFloatVariable;
class PvPArenaSO;
class PvPArenaVariable;
class ShopProductSO;

namespace GachaSystem::Core {
class GachaCard;
}

namespace VantorGames::PvP::TrophyRoad {

/// The trophy road: the arenas of the medal ladder in order, each with the milestones whose rewards the
/// player claims once the most medals ever held reach them. Which milestones were claimed is saved; the
/// unlocks are worked out again from the medals and never saved. The current medals are the Medal
/// currency's balance itself, and the highest medals a tracker that follows it.
class TrophyRoadSO : public SavedDataSO<TrophyRoadSavedData>, public IResourceLocationProvider {
public:
    using Cards = std::vector<std::shared_ptr<GachaSystem::Core::GachaCard>>;
    using MilestoneState = TrophyRoadSavedData::MilestoneState;

    /// One step of the road: locked, then unlocked when the highest medals reach its amount, then claimed
    /// for its reward's cards. The flags live while the road is loaded; only the claim is saved.
    class Milestone : public Engine::Record {
    public:
        static void Describe(Engine::Type<Milestone>& type);

        bool Unlocked() const { return unlocked; }
        /// True tells OnUnlocked.
        void SetUnlocked(bool value);
        bool Claimed() const { return claimed; }
        /// True tells OnClaimed.
        void SetClaimed(bool value);
        float RequiredAmount() const { return requiredAmount; }
        /// May be none: a milestone without a reward, which can never be claimed.
        Engine::Ref<ShopProductSO> Reward() const { return reward; }
        /// Where the currency of a claim is booked: the road, once it has loaded.
        Engine::Ref<IResourceLocationProvider> ResourceLocationProvider() const {
            return resourceLocationProvider;
        }

        /// Unlocks when the amount reaches the required one; false and no change once unlocked or claimed.
        bool TryUnlock(float currentAmount, bool notify);
        bool IsUnlockable(float currentAmount) const;
        /// None without a reward, or without a card factory in the scene.
        std::optional<Cards> GetCards() const;
        /// Claims with freshly made cards.
        bool TryClaim();
        /// Has the pack opening grant and show these very cards, then marks the milestone claimed and has the
        /// road store that at once. Refused
        /// while it is locked, once it is claimed, and without a list; an empty list is claimed.
        bool TryClaimCards(const std::optional<Cards>& cards);

        Engine::CallbackList<> OnUnlocked;
        /// Also told at each load for a milestone saved as claimed.
        Engine::CallbackList<> OnClaimed;

    private:
        friend class TrophyRoadSO;

        /// From now on a claim marks this state, and that of no earlier record.
        void BindSavedState(const std::shared_ptr<MilestoneState>& state);

        bool unlocked = false;
        bool claimed = false;
        float requiredAmount = 0;
        Engine::Ref<ShopProductSO> reward;
        Engine::Ref<IResourceLocationProvider> resourceLocationProvider;
        Engine::Ref<MilestoneState> boundState;
        /// The road that loaded this milestone, which stores a claim at once.
        Engine::Ref<TrophyRoadSO> road;
    };

    /// One arena of the road, with its milestones in road order.
    class ArenaSection : public Engine::Record {
    public:
        static void Describe(Engine::Type<ArenaSection>& type);

        Engine::Ref<PvPArenaSO> ArenaSO() const { return arenaSO; }
        const std::vector<std::shared_ptr<Milestone>>& Milestones() const { return milestones; }
        int MilestonesCount() const { return static_cast<int>(milestones.size()); }
        /// True for an arena without an unlock rule.
        bool IsUnlocked() const;
        /// The medals that the arena's unlock rule asks for; 0 when it asks for none.
        float GetRequiredMedals() const;

    private:
        Engine::Ref<PvPArenaSO> arenaSO;
        std::vector<std::shared_ptr<Milestone>> milestones;
    };

    static void Describe(Engine::Type<TrophyRoadSO>& type);

    /// Loads the record, then gives every milestone its saved claim and works its unlock out again.
    void Load() override;
    /// One unclaimed state for every milestone, in road order.
    std::shared_ptr<TrophyRoadSavedData> DefaultData() override;

    std::string GetItemId() const override { return resourceItemId; }
    ResourceLocation GetLocation() const override { return resourceLocation; }

    Engine::Ref<PvPArenaVariable> CurrentChosenArena() const { return currentChosenArenaVariable; }
    const std::vector<std::shared_ptr<ArenaSection>>& ArenaSections() const { return arenaSections; }
    /// 0 while no variable is set.
    float CurrentMedals() const;
    float HighestAchievedMedals() const;

    /// Unlocks every arena whose rule is met, then puts the player in the highest unlocked arena.
    void TryUnlockingArenas();
    /// Whether any milestone became unlocked. Loads the record first when none is loaded.
    bool TryUnlockMilestones(bool notify);
    /// How far the current and the highest medals have come from that arena's requirement to the next
    /// arena's, from 0 to 1. False, and both 0, for the road's last arena and for an arena not on it.
    bool TryGetArenaProgressValues(Engine::Ref<PvPArenaSO> arena, float& currentValue,
                                   float& highestAchievedValue) const;
    /// The same for the highest unlocked arena.
    bool TryGetHighestArenaProgressValues(float& currentValue, float& highestAchievedValue) const;
    /// Unlocked, unclaimed milestones that have a reward.
    int GetClaimableCount() const;
    bool ExistsUnlockable() const;
    float GetArenaRequiredAmount(const ArenaSection& section) const;

private:
    void CheckSections() const;

    Engine::Ref<PvPArenaVariable> currentChosenArenaVariable;
    Engine::Ref<CurrentHighestArenaVariable> currentHighestArenaVariable;
    /// In the game, the Medal currency itself: every currency is such a stored float.
    Engine::Ref<PPrefFloatVariable> currentMedals;
    Engine::Ref<HighestAchievedPPrefFloatTracker> highestAchievedMedals;
    std::vector<std::shared_ptr<ArenaSection>> arenaSections;
    ResourceLocation resourceLocation = ResourceLocation::TrophyRoad;
    std::string resourceItemId;
};

}  // namespace VantorGames::PvP::TrophyRoad
