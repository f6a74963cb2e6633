/*
 * Reads the two score variables and hands their values to the concrete kind's comparison, whose
 * result then places its value within a range of its own.
 */
#include "competition/match/RPSCalculatorSO.h"

#include "core/data/TypedVariables.h"
#include "engine/content/Type.h"

namespace VantorGames::PvP {

void RPSCalculatorSO::Describe(Engine::Type<RPSCalculatorSO>& type) {
    type.Field("scoreOfPlayer", &RPSCalculatorSO::m_ScoreOfPlayer);
    type.Field("scoreOfOpponent", &RPSCalculatorSO::m_ScoreOfOpponent);
}

float RPSCalculatorSO::currentScoreOfPlayer() const {
    return m_ScoreOfPlayer->GetValue();
}

float RPSCalculatorSO::currentScoreOfOpponent() const {
    return m_ScoreOfOpponent->GetValue();
}

std::shared_ptr<RPSCalculatorSO::RPSData> RPSCalculatorSO::CalcCurrentRPSValue() {
    // Goes through the virtual getters, so a kind that overrides where a score comes from changes
    // this comparison too.
    return CalcRPSValue(currentScoreOfPlayer(), currentScoreOfOpponent());
}

float RPSCalculatorSO::RPSData::rpsInverseLerp() const {
    return rpsRange().CalcInverseLerpValue(rpsValue());
}

}  // namespace VantorGames::PvP
