/*
 * Implements an arena on top of its authored lists and the player's stored counts. The counts are
 * read from and written to Preferences at each call, so the asset holds no copy of them. Entry
 * works through the leaves of the requirement tree, while rewards and punishments are walked in
 * their authored order. Index and the mode queries ask the tournament, which must be set for them.
 */
#include "meta/arenas/PvPArenaSO.h"

#include <algorithm>

#include "engine/content/Type.h"
#include "engine/storage/Preferences.h"
#include "meta/gacha/GachaPacksCollection.h"
#include "meta/gacha/RandomGachaPackRewardModule.h"

using namespace Engine;

namespace {

// These endings are part of the stored keys; changing one would leave the player's earlier counts
// unread.
constexpr const char* wonMatchesSuffix = "_TotalNumOfWonMatches";
constexpr const char* lostMatchesSuffix = "_TotalNumOfLostMatches";
constexpr const char* abandonedMatchesSuffix = "_TotalNumOfAbandonedMatches";

}  // namespace

void PvPArenaSO::Describe(Type<PvPArenaSO>& type) {
    type.Base<ItemSO>();
    type.Field("numOfRounds", &PvPArenaSO::m_NumOfRounds);
    type.Field("tournament", &PvPArenaSO::m_Tournament);
    type.Field("entryRequirementTree", &PvPArenaSO::m_EntryRequirementTree);
    type.Field("rewardItems", &PvPArenaSO::m_RewardItems);
    type.Field("punishments", &PvPArenaSO::m_Punishments);
}

int PvPArenaSO::Index() const {
    const auto& arenas = m_Tournament->Arenas();
    // Places count from 0, so the third arena in the list gives 2.
    const auto found = std::ranges::find(arenas, Ref<PvPArenaSO>(this));
    return found == arenas.end() ? -1 : static_cast<int>(found - arenas.begin());
}

int PvPArenaSO::ReadCounter(const char* suffix) const {
    // The key is the guid followed by the suffix, which keeps arenas apart. A count never written
    // reads as 0.
    return Preferences::GetInt(Guid() + suffix, 0);
}

void PvPArenaSO::WriteCounter(const char* suffix, int value) const {
    Preferences::SetInt(Guid() + suffix, value);
}

// Summed on demand and not stored: 3 won, 2 lost and 1 abandoned give 6.
int PvPArenaSO::TotalNumOfPlayedMatches() const {
    return TotalNumOfWonMatches() + TotalNumOfLostMatches() + TotalNumOfAbandonedMatches();
}

int PvPArenaSO::TotalNumOfWonMatches() const {
    return ReadCounter(wonMatchesSuffix);
}

// Replaces the count, so a caller that adds a win reads the old value first.
void PvPArenaSO::SetTotalNumOfWonMatches(int value) {
    WriteCounter(wonMatchesSuffix, value);
}

int PvPArenaSO::TotalNumOfLostMatches() const {
    return ReadCounter(lostMatchesSuffix);
}

void PvPArenaSO::SetTotalNumOfLostMatches(int value) {
    WriteCounter(lostMatchesSuffix, value);
}

int PvPArenaSO::TotalNumOfAbandonedMatches() const {
    return ReadCounter(abandonedMatchesSuffix);
}

void PvPArenaSO::SetTotalNumOfAbandonedMatches(int value) {
    WriteCounter(abandonedMatchesSuffix, value);
}

bool PvPArenaSO::IsTournament() const {
    return m_Tournament->IsTournament();
}

PvPTournamentSO::Mode PvPArenaSO::GetMode() const {
    return m_Tournament->GetMode();
}

RequirementList PvPArenaSO::EntryRequirements() const {
    return Requirement::GetAvailableLeafRequirements(m_EntryRequirementTree);
}

Ref<GachaSystem::Core::GachaPacksCollection> PvPArenaSO::GachaPackCollection() const {
    const auto reward = GetReward<GachaSystem::Core::RandomGachaPackRewardModule>();
    return reward ? reward->GachaPackCollection() : nullptr;
}

bool PvPArenaSO::IsMeetEntryRequirements() const {
    return std::ranges::all_of(EntryRequirements(), [](const std::shared_ptr<Requirement>& requirement) {
        return requirement->IsMeetRequirement();
    });
}

// Pays without asking whether each leaf is met, so IsMeetEntryRequirements should be asked
// beforehand.
void PvPArenaSO::ExecuteEntryRequirements() {
    for (const auto& requirement : EntryRequirements()) {
        requirement->ExecuteRequirement();
    }
}

void PvPArenaSO::TakePunishments() {
    for (const auto& punishment : m_Punishments) {
        punishment->TakePunishment();
    }
}

void PvPArenaSO::GrantRewards(const std::function<bool(const IReward&)>& predicate) {
    for (const auto& reward : m_RewardItems) {
        // The emptiness test comes first, as calling an empty std::function throws.
        if (!predicate || predicate(*reward)) {
            reward->GrantReward();
        }
    }
}
