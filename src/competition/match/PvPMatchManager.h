#pragma once

#include <memory>
#include <vector>

#include "competition/match/PvPMatch.h"
#include "core/events/EventCode.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"

class PlayerInfoVariable;

namespace VantorGames::PvP {

/// Runs matches for a game mode: moves each through its steps, keeps those in progress, counts every ended
/// match in its arena, and tells each step on the bus under a code of the scene's, with [match]. A step that
/// does not fit the match's status is ignored.
class PvPMatchManager : public Engine::Component {
public:
    using Match = std::shared_ptr<PvPMatch>;

    static void Describe(Engine::Type<PvPMatchManager>& type);

    /// Raises the code when it is set; an unset code is passed over.
    virtual void NotifyEvent(const Quenloft::Events::EventCode& eventCode, const Engine::Payload& parameters);
    /// The first match in progress, in the order started, that the player on this device plays.
    virtual Match GetCurrentMatchOfPlayer() const;
    /// Holds the opponent in the opponent variable. Not for a match that is in progress or over.
    virtual void PrepareMatch(const Match& match);
    /// Not for a match in progress. One that is over may be played again.
    virtual void StartMatch(const Match& match);
    /// Counts the match as won, abandoned or lost in its arena. Not for a match that is over.
    virtual void EndMatch(const Match& match);
    /// Tells the round, and then the final round when it decided the match; the match is left for whoever
    /// hears that to end. Not for a match that is over.
    virtual void EndRound(const Match& match, const PvPMatch::Contestant& winner, bool isAnyContestantAFK);
    virtual void EndFinalRound(const Match& match);

private:
    /// The arena counter that the ended match adds one to.
    static void CountEndedMatch(const PvPMatch& match);

    Quenloft::Events::EventCode m_MatchPreparedEventCode;
    Quenloft::Events::EventCode m_MatchStartedEventCode;
    Quenloft::Events::EventCode m_MatchCompletedEventCode;
    Quenloft::Events::EventCode m_RoundCompletedEventCode;
    Quenloft::Events::EventCode m_FinalRoundCompletedEventCode;
    Engine::Ref<PlayerInfoVariable> m_InfoOfOpponent;
    std::vector<Match> m_InProgressMatches;
};

}  // namespace VantorGames::PvP
