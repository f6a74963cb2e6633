/*
 * Derives a tournament's shape from its number of contestants: the mode, the rounds as a rounded
 * base-2 logarithm, and the matches from those rounds.
 */
#include "meta/arenas/PvPTournamentSO.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;

void PvPTournamentSO::Describe(Type<PvPTournamentSO>& type) {
    type.Base<ItemSO>();
    type.Field("tournamentBracket", &PvPTournamentSO::m_TournamentBracket);
    type.Field("numOfContestant", &PvPTournamentSO::m_NumOfContestant);
    type.Field("arenas", &PvPTournamentSO::m_Arenas);
}

bool PvPTournamentSO::IsUnlocked() const {
    return ItemSOHelper::IsUnlocked(*this);
}

PvPTournamentSO::Mode PvPTournamentSO::GetMode() const {
    // Exactly two contestants make a single match; any other number counts as a tournament.
    return m_NumOfContestant == 2 ? Mode::SingleMatch : Mode::Tournament;
}

int PvPTournamentSO::TotalOfMatches() const {
    int matches = 0;
    for (int round = 0; round < TotalOfRounds(); ++round) {
        // Rounds add 1, 2, 4 and so on, from the final backwards: 8 contestants have 3 rounds and
        // 7 matches.
        matches += 1 << round;
    }
    return matches;
}

int PvPTournamentSO::TotalOfRounds() const {
    const auto rounds = static_cast<float>(std::log2(static_cast<double>(m_NumOfContestant)));
    // Narrowed first, as 6 contestants must give 3 rounds whichever way the logarithm's last bit falls.
    return RoundToInt(rounds);
}
