/*
 * Keeps the score of a match as a list of rounds: EndRound turns a result record into entries, and
 * wins are counted afresh from that list whenever they are needed. The status moves separately,
 * through StartMatch and EndMatch, so a decided match stays in progress until it is ended.
 * Contestants are told apart by pointer. Rounds and records ask their match for the loser, so the
 * match must outlive that call.
 */
#include "competition/match/PvPMatch.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

using namespace Engine;

namespace VantorGames::PvP {

int PvPMatch::totalNumOfRounds() const {
    return Ref<PvPArenaSO>(m_ArenaSO)->NumOfRounds();
}

int PvPMatch::RoundsToWin() const {
    // Multiplying by 0.5 keeps the half that integer division would drop: 5 rounds give 2.5 and so
    // 3 wins, where 5 / 2 would give 2.
    return static_cast<int>(std::ceil(totalNumOfRounds() * 0.5));
}

bool PvPMatch::isAbleToComplete() const {
    // This covers a match that runs out of rounds without a majority: in a best of 3 with one win
    // each and one round that nobody won, neither contestant reaches 2.
    if (currentNumOfRounds() == totalNumOfRounds()) {
        return true;
    }
    // Only a contestant who is there can win: the rounds that nobody won are no majority of a missing one.
    const int roundsToWin = RoundsToWin();
    const auto hasWon = [this, roundsToWin](const Contestant& contestant) {
        return contestant && GetTotalNumOfWonRounds(contestant) == roundsToWin;
    };
    return hasWon(m_ContestantA) || hasWon(m_ContestantB);
}

bool PvPMatch::isTournament() const {
    return Ref<PvPArenaSO>(m_ArenaSO)->IsTournament();
}

bool PvPMatch::isContainsLocalPlayer() const {
    return GetLocalPlayerInfo() != nullptr;
}

bool PvPMatch::isVictory() const {
    // Without a local contestant, a record without a winner is no win of the player's.
    const Contestant local = GetLocalPlayerInfo();
    // The two are compared as pointers, so the record must hold the very object that the match
    // holds, not an equal copy.
    return m_EndgameData && local && m_EndgameData->winner() == local;
}

PvPMatch::Contestant PvPMatch::GetLocalPlayerInfo() const {
    if (m_ContestantA && m_ContestantA->isLocal()) {
        return m_ContestantA;
    }
    if (m_ContestantB && m_ContestantB->isLocal()) {
        return m_ContestantB;
    }
    return nullptr;
}

PvPMatch::Contestant PvPMatch::GetOpponentInfo() const {
    if (m_ContestantA && m_ContestantA->isLocal()) {
        return m_ContestantB && !m_ContestantB->isLocal() ? m_ContestantB : nullptr;
    }
    return m_ContestantA;
}

void PvPMatch::PrepareMatch() {
    if (!m_ContestantA || !m_ContestantB) {
        Log::Error("Bruhhh???");
        return;
    }
    NotifyEventMatchPrepared();
}

void PvPMatch::StartMatch() {
    // The status changes before the listeners are told, so a listener that reads it already sees
    // the new one. EndMatch keeps the same order.
    SetStatus(Status::InProgress);
    NotifyEventMatchStarted();
}

void PvPMatch::EndMatch() {
    SetStatus(Status::Completed);
    NotifyEventMatchCompleted();
}

void PvPMatch::EndRound(const std::shared_ptr<EndgameData>& endgameData) {
    const EndgameData& record = *Ref<EndgameData>(endgameData);
    // The contestant who stayed is credited with the rounds that were left to win.
    const int wonRounds =
        record.isAnyContestantAFK() ? RoundsToWin() - GetTotalNumOfWonRounds(record.winner()) : 1;
    // In a best of 5, which takes 3 wins, a winner who has 1 gets 2 more rounds when the other
    // leaves. The number is fixed before the loop, so the added rounds do not shift it.
    for (int index = 0; index < wonRounds; ++index) {
        m_Rounds.push_back(std::make_shared<Round>(this, record));
    }

    // The test counts the rounds just added, so it must follow the loop. Listeners told below
    // already find the final record in place.
    if (isAbleToComplete()) {
        SetEndgameData(endgameData);
    }
    NotifyEventRoundCompleted();
}

int PvPMatch::GetTotalNumOfWonRounds(const Contestant& contestant) const {
    return static_cast<int>(std::ranges::count_if(
        m_Rounds,
        [&contestant](const std::shared_ptr<Round>& round) { return round->winner() == contestant; }));
}

void PvPMatch::RemoveAllListeners() {
    onMatchPrepared.Clear();
    onMatchStarted.Clear();
    onMatchCompleted.Clear();
    onRoundCompleted.Clear();
}

PvPMatch::Contestant PvPMatch::LoserAgainst(const Contestant& winner) const {
    return winner == m_ContestantA ? m_ContestantB : m_ContestantA;
}

PvPMatch::EndgameData::EndgameData(Ref<PvPMatch> match, Contestant winner, bool isAnyContestantAFK)
    : m_Match(match), m_IsAnyContestantAFK(isAnyContestantAFK), m_Winner(std::move(winner)) {}

PvPMatch::Contestant PvPMatch::EndgameData::contestantAFK() const {
    // The one who left is derived from the winner, so a record without a winner names nobody even
    // when the flag is set.
    return m_IsAnyContestantAFK ? loser() : nullptr;
}

PvPMatch::Contestant PvPMatch::EndgameData::loser() const {
    return m_Winner ? m_Match->LoserAgainst(m_Winner) : nullptr;
}

// The winner is copied out of the record, so changing the record later leaves the round as it was.
PvPMatch::Round::Round(Ref<PvPMatch> match, const EndgameData& endgameData)
    : m_Winner(endgameData.winner()), m_Match(match) {}

int PvPMatch::Round::roundIndex() const {
    const RoundList& rounds = m_Match->rounds();
    // The search is by address, since several rounds can share a winner. The index is not stored,
    // and so follows the list when SetRounds replaces it.
    const auto found = std::ranges::find_if(
        rounds, [this](const std::shared_ptr<Round>& round) { return round.get() == this; });
    return found == rounds.end() ? -1 : static_cast<int>(found - rounds.begin());
}

PvPMatch::Contestant PvPMatch::Round::loser() const {
    return m_Winner ? m_Match->LoserAgainst(m_Winner) : nullptr;
}

}  // namespace VantorGames::PvP
