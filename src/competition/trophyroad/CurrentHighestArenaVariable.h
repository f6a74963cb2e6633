#pragma once

#include <memory>

#include "meta/arenas/PvPArenaVariable.h"

class PvPTournamentSO;
class UnlockableItemModule;

/// The highest arena of a tournament that the player has unlocked. It is worked out when first read and
/// again whenever one of the tournament's arenas unlocks; it is never seeded from the initial value, which
/// serves only without a tournament.
class CurrentHighestArenaVariable : public PvPArenaVariable {
public:
    static void Describe(Engine::Type<CurrentHighestArenaVariable>& type);

    /// None while no arena of the tournament is unlocked; that is worked out again at the next read.
    std::shared_ptr<PvPArenaSO> GetValue() const override;
    void OnAfterDeserialize() override {}

    void OnArenaUnlocked(UnlockableItemModule& module);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<PvPArenaSO> FindLastUnlockedArena() const;
    void FollowArenas(bool isFollowing);

    Engine::Ref<PvPTournamentSO> m_TournamentSO;
};
