/*
 * Drives matches and announces their steps on the event bus, after the match has changed and told
 * its own listeners. The usual path is PrepareMatch, StartMatch, EndRound for each round, then
 * EndMatch. The manager shares ownership of a match from its start to its end, which lets the
 * player's current match be looked up.
 */
#include "competition/match/PvPMatchManager.h"

#include <algorithm>

#include "competition/match/PlayerInfoVariable.h"
#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"

using namespace Engine;
using Quenloft::Events::EventCode;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::PvP {

using Status = PvPMatch::Status;

void PvPMatchManager::Describe(Type<PvPMatchManager>& type) {
    type.Field("matchPreparedEventCode", &PvPMatchManager::m_MatchPreparedEventCode);
    type.Field("matchStartedEventCode", &PvPMatchManager::m_MatchStartedEventCode);
    type.Field("matchCompletedEventCode", &PvPMatchManager::m_MatchCompletedEventCode);
    type.Field("roundCompletedEventCode", &PvPMatchManager::m_RoundCompletedEventCode);
    type.Field("finalRoundCompletedEventCode", &PvPMatchManager::m_FinalRoundCompletedEventCode);
    type.Field("infoOfOpponent", &PvPMatchManager::m_InfoOfOpponent);
}

void PvPMatchManager::NotifyEvent(const EventCode& eventCode, const Payload& parameters) {
    if (const EnumValue code = eventCode.GetEventCode()) {
        GameEventHandler::Invoke(code, parameters);
    }
}

PvPMatchManager::Match PvPMatchManager::GetCurrentMatchOfPlayer() const {
    const auto found = std::ranges::find_if(
        m_InProgressMatches, [](const Match& match) { return match->isContainsLocalPlayer(); });
    return found == m_InProgressMatches.end() ? nullptr : *found;
}

void PvPMatchManager::PrepareMatch(const Match& match) {
    if (!match || match->status() != Status::Waiting) {
        return;
    }
    match->PrepareMatch();
    // The variable is filled before the event goes out, so a handler that reads it finds the
    // opponent of this match.
    if (m_InfoOfOpponent) {
        m_InfoOfOpponent->SetValue(match->GetOpponentInfo());
    }
    NotifyEvent(m_MatchPreparedEventCode, {match});
}

void PvPMatchManager::StartMatch(const Match& match) {
    if (!match || match->status() == Status::InProgress) {
        return;
    }
    // This sets the status that the guard above tests, which keeps a second call from listing the
    // match twice.
    match->StartMatch();
    m_InProgressMatches.push_back(match);
    NotifyEvent(m_MatchStartedEventCode, {match});
}

void PvPMatchManager::EndMatch(const Match& match) {
    if (!match || match->isCompleted()) {
        return;
    }
    // The match becomes completed before its listeners run, so one that calls back into this
    // method is turned away by the guard and the match is counted once.
    match->EndMatch();
    CountEndedMatch(*match);

    const auto listed = std::ranges::find(m_InProgressMatches, match);
    // A match may be ended without having been started, and is then not in the list.
    if (listed != m_InProgressMatches.end()) {
        m_InProgressMatches.erase(listed);
    }
    NotifyEvent(m_MatchCompletedEventCode, {match});
}

void PvPMatchManager::CountEndedMatch(const PvPMatch& match) {
    // Whoever played counts: a match between two bots is lost or abandoned too. A match ended before its
    // final round has no record, and is lost.
    PvPArenaSO& arena = *Ref<PvPArenaSO>(match.arenaSO());
    const auto endgameData = match.endgameData();
    // The order of the tests matters. When the opponent leaves, the player's win also has a
    // contestant who left, and it counts as won because victory is tested first.
    if (match.isVictory()) {
        arena.SetTotalNumOfWonMatches(arena.TotalNumOfWonMatches() + 1);
    } else if (endgameData && endgameData->contestantAFK()) {
        arena.SetTotalNumOfAbandonedMatches(arena.TotalNumOfAbandonedMatches() + 1);
    } else {
        arena.SetTotalNumOfLostMatches(arena.TotalNumOfLostMatches() + 1);
    }
}

void PvPMatchManager::EndRound(const Match& match, const PvPMatch::Contestant& winner,
                               bool isAnyContestantAFK) {
    if (!match || match->isCompleted()) {
        return;
    }
    match->EndRound(PvPMatch::CreateEndgameData(match, winner, isAnyContestantAFK));
    NotifyEvent(m_RoundCompletedEventCode, {match});
    // In a best of 3, a contestant with 1 win who takes another round reaches 2, so the round's
    // code goes out first and then the final round's.
    if (match->isAbleToComplete()) {
        EndFinalRound(match);
    }
}

void PvPMatchManager::EndFinalRound(const Match& match) {
    // Only the event is raised here: the status, the list and the arena's counters stay unchanged
    // until EndMatch is called.
    NotifyEvent(m_FinalRoundCompletedEventCode, {match});
}

}  // namespace VantorGames::PvP
