#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/data/RangeValue.h"
#include "engine/object/Asset.h"
#include "engine/object/Object.h"

class FloatVariableReference;

namespace VantorGames::PvP {

/// Weighs the player's score against the opponent's, for a game mode to show who is ahead. The scores are
/// read from two variables; what the comparison gives is the concrete kind's.
class RPSCalculatorSO : public Engine::Asset {
public:
    class RPSData;

    static void Describe(Engine::Type<RPSCalculatorSO>& type);

    virtual float currentScoreOfPlayer() const;
    virtual float currentScoreOfOpponent() const;
    /// The comparison of the scores that the variables hold now.
    virtual std::shared_ptr<RPSData> CalcCurrentRPSValue();
    virtual std::shared_ptr<RPSData> CalcRPSValue(float scoreOfPlayer, float scoreOfOpponent) = 0;

protected:
    RPSCalculatorSO() = default;

private:
    Engine::Ref<FloatVariableReference> m_ScoreOfPlayer;
    Engine::Ref<FloatVariableReference> m_ScoreOfOpponent;
};

/// One comparison of two scores: a value within a range, and a label for the state that it stands for.
class RPSCalculatorSO::RPSData : public Engine::Record {
public:
    // Labels that a concrete kind may give its states.
    static constexpr std::string_view k_EvenLabel = "Even";
    static constexpr std::string_view k_AdvantageLabel = "Advantage";

    virtual float scoreOfOpponent() const { return m_ScoreOfOpponent; }
    virtual float scoreOfPlayer() const { return m_ScoreOfPlayer; }
    /// Where the value lies from the range's minimum to its maximum, within 0 and 1; 0 when they are equal.
    virtual float rpsInverseLerp() const;
    virtual float rpsValue() const = 0;
    virtual std::string stateLabel() const = 0;
    virtual RangeFloatValue rpsRange() const = 0;

protected:
    RPSData(float scoreOfPlayer, float scoreOfOpponent)
        : m_ScoreOfOpponent(scoreOfOpponent), m_ScoreOfPlayer(scoreOfPlayer) {}

private:
    float m_ScoreOfOpponent = 0;
    float m_ScoreOfPlayer = 0;
};

}  // namespace VantorGames::PvP
