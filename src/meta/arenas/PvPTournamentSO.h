#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "meta/items/ItemSO.h"

class PvPArenaSO;

/// The arenas of one competition in tier order, lowest first, and how many contestants meet in it.
class PvPTournamentSO : public ItemSO {
public:
    enum class Mode { SingleMatch, Tournament };
    /// Reported only; no rule depends on it.
    enum class TournamentBracket { SingleElimination, DoubleElimination, Round_Robin };

    static void Describe(Engine::Type<PvPTournamentSO>& type);

    virtual bool IsTournament() const { return GetMode() == Mode::Tournament; }
    virtual bool IsUnlocked() const;
    /// Two contestants play a single match; any other number a tournament.
    virtual Mode GetMode() const;
    virtual TournamentBracket GetTournamentBracket() const { return m_TournamentBracket; }
    virtual int NumOfContestant() const { return m_NumOfContestant; }
    /// 2 to the power of the rounds, less one: every match of a knock-out.
    virtual int TotalOfMatches() const;
    /// The base-2 logarithm of the contestants, rounded half to even.
    virtual int TotalOfRounds() const;
    virtual const std::vector<Engine::Ref<PvPArenaSO>>& Arenas() const { return m_Arenas; }

protected:
    PvPTournamentSO() = default;

private:
    TournamentBracket m_TournamentBracket = TournamentBracket::SingleElimination;
    int m_NumOfContestant = 2;
    std::vector<Engine::Ref<PvPArenaSO>> m_Arenas;
};
