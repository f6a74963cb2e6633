#pragma once

#include <memory>
#include <string>
#include <vector>

#include "competition/FakeIdentity.h"
#include "competition/RegisterTypes.h"
#include "competition/match/PlayerInfo.h"
#include "competition/match/PvPMatchmakingSO.h"
#include "competition/match/PvPStageSpawner.h"
#include "competition/match/RPSCalculatorSO.h"
#include "core/events/EventCodeAttribute.h"
#include "engine/content/Content.h"
#include "engine/object/CallbackList.h"
#include "engine/scene/SceneObject.h"
#include "meta/RegisterTypes.h"
#include "shell/ShellGame.h"

// Small concrete kinds of the match model's abstract parts, as a game mode would write them.

/// A contestant who counts the hits landed during a match.
class Fighter : public PlayerInfo {
public:
    static std::shared_ptr<Fighter> Named(std::string name, bool isLocal = false) {
        auto fighter = std::make_shared<Fighter>();
        fighter->SetPersonalInfo(std::make_shared<FakeIdentity>(std::move(name), isLocal));
        return fighter;
    }

    void ClearIngameData() override { hits = 0; }

    int hits = 0;
};

/// Another kind of contestant, which no fighter is.
class Dummy : public PlayerInfo {
public:
    void ClearIngameData() override {}
};

/// Finds the first bot of its roster that the predicate accepts, and remembers the arena asked about.
class RosterMatchmakingSO : public VantorGames::PvP::PvPMatchmakingSO<Fighter> {
public:
    static void Describe(Engine::Type<RosterMatchmakingSO>& type) {
        type.Base<PvPMatchmakingSO<Fighter>>();
        type.Field("roster", &RosterMatchmakingSO::roster);
    }

    std::shared_ptr<Fighter> FindOpponent(std::shared_ptr<PvPArenaSO> arenaSO, Predicate predicate) override {
        askedArena = arenaSO;
        for (const std::string& name : roster) {
            const auto bot = Fighter::Named(name);
            if (!predicate || predicate(*bot)) {
                return bot;
            }
        }
        return nullptr;
    }

    std::vector<std::string> roster;
    std::shared_ptr<PvPArenaSO> askedArena;
};

/// Compares by the gap between the scores, within a range of plus and minus `reach`.
class ScoreGapSO : public VantorGames::PvP::RPSCalculatorSO {
public:
    class Gap : public RPSData {
    public:
        Gap(float scoreOfPlayer, float scoreOfOpponent, float reach)
            : RPSData(scoreOfPlayer, scoreOfOpponent), reach(reach) {}

        float rpsValue() const override { return scoreOfPlayer() - scoreOfOpponent(); }
        std::string stateLabel() const override {
            return std::string(rpsValue() == 0 ? k_EvenLabel : k_AdvantageLabel);
        }
        RangeFloatValue rpsRange() const override { return {-reach, reach}; }

    private:
        float reach;
    };

    static void Describe(Engine::Type<ScoreGapSO>& type) {
        type.Base<RPSCalculatorSO>();
        type.Field("reach", &ScoreGapSO::reach);
    }

    std::shared_ptr<RPSData> CalcRPSValue(float scoreOfPlayer, float scoreOfOpponent) override {
        return std::make_shared<Gap>(scoreOfPlayer, scoreOfOpponent, reach);
    }

private:
    float reach = 100;
};

/// A stage that takes `buildSeconds` of game time to build, and is a child named after its arena.
class StageBuilder : public VantorGames::PvP::PvPStageSpawner {
public:
    class Building : public Engine::Record, public IAsyncTask<> {
    public:
        void AddOnCompleted(Engine::Listener<> listener) override {
            if (isCompleted) {
                listener();
            }
            onCompleted.Add(std::move(listener));
        }
        void RemoveOnCompleted(const Engine::Listener<>& listener) override { onCompleted.Remove(listener); }
        bool IsCompleted() const override { return isCompleted; }
        float PercentageComplete() const override { return isCompleted ? 1 : 0; }

        void Complete() {
            isCompleted = true;
            onCompleted.Invoke();
        }

    private:
        bool isCompleted = false;
        Engine::CallbackList<> onCompleted;
    };

    static void Describe(Engine::Type<StageBuilder>& type) {
        type.Field("buildSeconds", &StageBuilder::buildSeconds);
    }

    std::shared_ptr<IAsyncTask<>> SpawnStage(std::shared_ptr<PvPArenaSO> arenaSO) override {
        auto building = std::make_shared<Building>();
        StartRoutine(Build(arenaSO->Name(), building));
        return building;
    }

private:
    Engine::Routine Build(std::string stageName, std::shared_ptr<Building> building) {
        co_await Engine::Seconds(buildSeconds);
        Engine::SceneObject::Create(std::move(stageName), GetObject());
        building->Complete();
    }

    float buildSeconds = 1;
};

/// The codes that a test's match manager raises.
enum class MatchCode { Prepared, Started, Completed, Round, FinalRound };

/// A test game of the competition and the kinds above, with a league of four arenas: best of 1, 3, 4 and 5.
class MatchGame : public ShellGame {
public:
    MatchGame()
        : ShellGame([](Engine::TypeRegistry& types) {
              Meta::RegisterTypes(types);
              Competition::RegisterTypes(types);
              types.Add<FakeIdentity, Fighter, RosterMatchmakingSO, ScoreGapSO, StageBuilder>();
              types.AddEnum<MatchCode, EventCodeAttribute>();
          }) {
        Write("assets/league/league.yaml",
              "DroneTournamentSO: {arenas: [league/ring1, league/ring3, league/ring4, league/ring5]}");
        for (const char* rounds : {"1", "3", "4", "5"}) {
            Write(std::string("assets/league/ring") + rounds + ".yaml",
                  std::string("DroneArenaSO: {tournament: league/league, numOfRounds: ") + rounds + "}");
        }
    }

    /// The arena of the league that plays a best of that many rounds.
    static std::shared_ptr<PvPArenaSO> Ring(int rounds) {
        return Engine::Content::Load<PvPArenaSO>("league/ring" + std::to_string(rounds)).Share();
    }
};
