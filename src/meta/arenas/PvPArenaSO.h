#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "meta/arenas/PvPTournamentSO.h"
#include "meta/items/IReward.h"
#include "meta/items/ItemSO.h"
#include "meta/items/Requirement.h"

namespace GachaSystem::Core {
class GachaPacksCollection;
}

/// One tier of a tournament: what entering costs, what a match grants and takes, how a simulated opponent's
/// points move per fight, and the player's match counts here, kept in the player's preferences by the
/// arena's guid.
class PvPArenaSO : public ItemSO {
public:
    static void Describe(Engine::Type<PvPArenaSO>& type);

    /// What a simulated opponent's points change by for a fight won, and for one lost, here.
    virtual float WonNumOfPoints() const = 0;
    virtual float LostNumOfPoints() const = 0;

    /// The place in the tournament's list, from 0; -1 when it is not listed.
    virtual int Index() const;
    virtual int NumOfRounds() const { return m_NumOfRounds; }
    virtual int TotalNumOfPlayedMatches() const;
    virtual int TotalNumOfWonMatches() const;
    virtual void SetTotalNumOfWonMatches(int value);
    virtual int TotalNumOfLostMatches() const;
    virtual void SetTotalNumOfLostMatches(int value);
    virtual int TotalNumOfAbandonedMatches() const;
    virtual void SetTotalNumOfAbandonedMatches(int value);
    virtual bool IsTournament() const;
    virtual PvPTournamentSO::Mode GetMode() const;
    virtual Engine::Ref<PvPTournamentSO> Tournament() const { return m_Tournament; }
    virtual const std::vector<std::shared_ptr<IPunishment>>& Punishments() const { return m_Punishments; }
    virtual const std::vector<std::shared_ptr<IReward>>& RewardItems() const { return m_RewardItems; }
    /// The leaves of the entry tree; empty without one.
    virtual RequirementList EntryRequirements() const;
    /// The collection of the first random pack among the rewards; none without one.
    Engine::Ref<GachaSystem::Core::GachaPacksCollection> GachaPackCollection() const;

    /// The first entry leaf that is a T and passes the predicate, if one is given.
    template <std::derived_from<Requirement> T>
    std::shared_ptr<T> GetEntryRequirement(const std::function<bool(const T&)>& predicate = nullptr) const {
        return FirstOf<T>(EntryRequirements(), predicate);
    }
    template <std::derived_from<Requirement> T>
    bool TryGetEntryRequirement(std::shared_ptr<T>& requirement,
                                const std::function<bool(const T&)>& predicate = nullptr) const {
        requirement = GetEntryRequirement<T>(predicate);
        return requirement != nullptr;
    }

    template <class T>
    std::shared_ptr<T> GetPunishment(const std::function<bool(const T&)>& predicate = nullptr) const {
        return FirstOf<T>(m_Punishments, predicate);
    }
    template <class T>
    bool TryGetPunishment(std::shared_ptr<T>& punishment,
                          const std::function<bool(const T&)>& predicate = nullptr) const {
        punishment = GetPunishment<T>(predicate);
        return punishment != nullptr;
    }

    template <class T>
    std::shared_ptr<T> GetReward(const std::function<bool(const T&)>& predicate = nullptr) const {
        return FirstOf<T>(m_RewardItems, predicate);
    }
    template <class T>
    bool TryGetReward(std::shared_ptr<T>& reward,
                      const std::function<bool(const T&)>& predicate = nullptr) const {
        reward = GetReward<T>(predicate);
        return reward != nullptr;
    }

    /// Every entry leaf is met; an arena without an entry tree is free.
    virtual bool IsMeetEntryRequirements() const;
    /// Pays every entry leaf, in order.
    virtual void ExecuteEntryRequirements();
    /// Takes every punishment, in order.
    virtual void TakePunishments();
    /// Grants every reward that passes the predicate (all without one), in order.
    virtual void GrantRewards(const std::function<bool(const IReward&)>& predicate = nullptr);

protected:
    PvPArenaSO() = default;

private:
    template <class T, class Entry>
    static std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<Entry>>& entries,
                                      const std::function<bool(const T&)>& predicate) {
        for (const auto& entry : entries) {
            const auto typed = std::dynamic_pointer_cast<T>(entry);
            if (typed && (!predicate || predicate(*typed))) {
                return typed;
            }
        }
        return nullptr;
    }

    int ReadCounter(const char* suffix) const;
    void WriteCounter(const char* suffix, int value) const;

    int m_NumOfRounds = 1;
    Engine::Ref<PvPTournamentSO> m_Tournament;
    std::shared_ptr<Requirement> m_EntryRequirementTree;
    std::vector<std::shared_ptr<IReward>> m_RewardItems;
    std::vector<std::shared_ptr<IPunishment>> m_Punishments;
};
