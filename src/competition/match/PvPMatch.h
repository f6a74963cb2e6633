#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "competition/match/PlayerInfo.h"
#include "engine/object/CallbackList.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "meta/arenas/PvPArenaSO.h"

namespace VantorGames::PvP {

/// One match of two contestants in an arena, played as the best of the arena's rounds. It keeps the rounds
/// played and, once a contestant has won it, the record of how it ended. Whoever drives the match moves it
/// on; it tells each step to its own listeners.
///
/// Rounds and records point back at their match without keeping it: the match holds them.
class PvPMatch : public Engine::Record {
public:
    enum class Status { Waiting, InProgress, Completed };
    class Round;
    class EndgameData;

    using Contestant = std::shared_ptr<PlayerInfo>;
    using RoundList = std::vector<std::shared_ptr<Round>>;

    /// A new T waiting to be played, with the arena, then contestant A, then contestant B set.
    template <std::derived_from<PvPMatch> T = PvPMatch>
    static std::shared_ptr<T> CreateMatch(std::shared_ptr<PvPArenaSO> arenaSO, Contestant contestantA,
                                          Contestant contestantB);

    /// A new record of type T, with the match, then the winner, then the flag set.
    template <std::derived_from<EndgameData> T = EndgameData>
    static std::shared_ptr<T> CreateEndgameData(Engine::Ref<PvPMatch> match, Contestant winnerContestant,
                                                bool isAnyContestantAFK);

    virtual Status status() const { return m_Status; }
    virtual void SetStatus(Status value) { m_Status = value; }
    /// The arena's rounds: the N of a best of N. Throws without an arena, as does everything that needs it.
    virtual int totalNumOfRounds() const;
    /// The rounds played so far.
    virtual int currentNumOfRounds() const { return static_cast<int>(m_Rounds.size()); }
    virtual const RoundList& rounds() const { return m_Rounds; }
    virtual void SetRounds(RoundList value) { m_Rounds = std::move(value); }
    /// Every round is played, or a contestant has won exactly the majority of them.
    virtual bool isAbleToComplete() const;
    virtual bool isCompleted() const { return m_Status == Status::Completed; }
    virtual bool isTournament() const;
    virtual bool isContainsLocalPlayer() const;
    /// The match has ended with a record whose winner is the player on this device.
    virtual bool isVictory() const;
    virtual std::shared_ptr<PvPArenaSO> arenaSO() const { return m_ArenaSO; }
    virtual void SetArenaSO(std::shared_ptr<PvPArenaSO> value) { m_ArenaSO = std::move(value); }
    virtual Contestant contestantA() const { return m_ContestantA; }
    virtual void SetContestantA(Contestant value) { m_ContestantA = std::move(value); }
    virtual Contestant contestantB() const { return m_ContestantB; }
    virtual void SetContestantB(Contestant value) { m_ContestantB = std::move(value); }
    /// None until the match can complete.
    virtual std::shared_ptr<EndgameData> endgameData() const { return m_EndgameData; }
    virtual void SetEndgameData(std::shared_ptr<EndgameData> value) { m_EndgameData = std::move(value); }

    virtual void NotifyEventMatchPrepared() { onMatchPrepared.Invoke(); }
    virtual void NotifyEventMatchStarted() { onMatchStarted.Invoke(); }
    virtual void NotifyEventMatchCompleted() { onMatchCompleted.Invoke(); }
    virtual void NotifyEventRoundCompleted() { onRoundCompleted.Invoke(); }

    /// The match as a T; none when it is no T.
    template <std::derived_from<PvPMatch> T>
    Engine::Ref<T> Cast() const {
        return Engine::Ref<PvPMatch>(this).As<T>();
    }

    /// The local contestant, A before B; none when neither is local.
    virtual Contestant GetLocalPlayerInfo() const;
    /// The other one when A is local, else A. None when that one is missing, or when both are local.
    virtual Contestant GetOpponentInfo() const;
    /// Tells that both contestants are there; without either, logs and tells nothing.
    virtual void PrepareMatch();
    virtual void StartMatch();
    virtual void EndMatch();
    /// Credits the record's winner with the round, or with every round still needed to win when the other
    /// contestant left. A record that lets the match complete is kept as the match's.
    virtual void EndRound(const std::shared_ptr<EndgameData>& endgameData);
    /// Rounds won by exactly this contestant; rounds without a winner for none.
    virtual int GetTotalNumOfWonRounds(const Contestant& contestant) const;
    virtual void RemoveAllListeners();

    Engine::CallbackList<> onMatchPrepared;
    Engine::CallbackList<> onMatchStarted;
    Engine::CallbackList<> onMatchCompleted;
    Engine::CallbackList<> onRoundCompleted;

private:
    /// Half the rounds, rounded up: 2 of 3, and also 2 of 4.
    int RoundsToWin() const;
    /// The loser of a round or of the match that this contestant, who is not none, won.
    Contestant LoserAgainst(const Contestant& winner) const;

    Status m_Status = Status::Waiting;
    RoundList m_Rounds;
    std::shared_ptr<PvPArenaSO> m_ArenaSO;
    Contestant m_ContestantA;
    Contestant m_ContestantB;
    std::shared_ptr<EndgameData> m_EndgameData;
};

/// How a round or the whole match ended: who won, and whether a contestant left. The one who left is always
/// the loser.
class PvPMatch::EndgameData : public Engine::Record {
public:
    EndgameData() = default;
    EndgameData(Engine::Ref<PvPMatch> match, Contestant winner, bool isAnyContestantAFK);

    virtual Engine::Ref<PvPMatch> match() const { return m_Match; }
    virtual void SetMatch(Engine::Ref<PvPMatch> value) { m_Match = value; }
    virtual bool isAnyContestantAFK() const { return m_IsAnyContestantAFK; }
    virtual void SetIsAnyContestantAFK(bool value) { m_IsAnyContestantAFK = value; }
    /// The loser when a contestant left; none otherwise.
    virtual Contestant contestantAFK() const;
    virtual Contestant winner() const { return m_Winner; }
    virtual void SetWinner(Contestant value) { m_Winner = std::move(value); }
    /// None without a winner; B when A won; otherwise A.
    virtual Contestant loser() const;

private:
    Engine::Ref<PvPMatch> m_Match;
    bool m_IsAnyContestantAFK = false;
    Contestant m_Winner;
};

/// One played round of a match, and who won it.
class PvPMatch::Round : public Engine::Record {
public:
    /// Won by the record's winner.
    Round(Engine::Ref<PvPMatch> match, const EndgameData& endgameData);

    /// From 1.
    virtual int round() const { return roundIndex() + 1; }
    /// The place among its match's rounds, from 0; -1 when the match does not list it.
    virtual int roundIndex() const;
    virtual Contestant winner() const { return m_Winner; }
    virtual void SetWinner(Contestant value) { m_Winner = std::move(value); }
    /// None without a winner; B when A won; otherwise A.
    virtual Contestant loser() const;
    virtual Engine::Ref<PvPMatch> match() const { return m_Match; }
    virtual void SetMatch(Engine::Ref<PvPMatch> value) { m_Match = value; }

private:
    Contestant m_Winner;
    Engine::Ref<PvPMatch> m_Match;
};

template <std::derived_from<PvPMatch> T>
std::shared_ptr<T> PvPMatch::CreateMatch(std::shared_ptr<PvPArenaSO> arenaSO, Contestant contestantA,
                                         Contestant contestantB) {
    auto match = std::make_shared<T>();
    match->SetStatus(Status::Waiting);
    match->SetArenaSO(std::move(arenaSO));
    match->SetContestantA(std::move(contestantA));
    match->SetContestantB(std::move(contestantB));
    return match;
}

template <std::derived_from<PvPMatch::EndgameData> T>
std::shared_ptr<T> PvPMatch::CreateEndgameData(Engine::Ref<PvPMatch> match, Contestant winnerContestant,
                                               bool isAnyContestantAFK) {
    auto endgameData = std::make_shared<T>();
    endgameData->SetMatch(match);
    endgameData->SetWinner(std::move(winnerContestant));
    endgameData->SetIsAnyContestantAFK(isAnyContestantAFK);
    return endgameData;
}

}  // namespace VantorGames::PvP
