#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "competition/match/PlayerInfo.h"
#include "engine/content/Type.h"
#include "engine/object/Asset.h"
#include "engine/routines/Routine.h"
#include "meta/arenas/PvPArenaSO.h"

namespace VantorGames::PvP {

/// How a game mode finds an opponent of kind T for a match in an arena, and how long the search and the
/// preparation of the match are shown to take.
template <std::derived_from<PlayerInfo> T>
class PvPMatchmakingSO : public Engine::Asset {
public:
    using Predicate = std::function<bool(const T&)>;
    using Callback = std::function<void(std::shared_ptr<T>)>;

    static void Describe(Engine::Type<PvPMatchmakingSO>& type) {
        type.Field("searchingDuration", &PvPMatchmakingSO::m_SearchingDuration);
        type.Field("preparingMatchDuration", &PvPMatchmakingSO::m_PreparingMatchDuration);
    }

    /// Seconds of game time.
    int searchingDuration() const { return m_SearchingDuration; }
    /// Seconds, for the caller to show; nothing here waits for them.
    int preparingMatchDuration() const { return m_PreparingMatchDuration; }

    /// An opponent that the predicate, when there is one, accepts.
    virtual std::shared_ptr<T> FindOpponent(std::shared_ptr<PvPArenaSO> arenaSO, Predicate predicate) = 0;

    /// Chooses the opponent at once, then calls back with it when the search has been shown for its
    /// duration. Nothing of the asset is read after the wait.
    virtual Engine::Routine FindOpponent_CR(std::shared_ptr<PvPArenaSO> arenaSO, Callback callback,
                                            Predicate predicate) {
        const std::shared_ptr<T> opponent = FindOpponent(std::move(arenaSO), std::move(predicate));
        co_await Engine::Seconds(static_cast<float>(m_SearchingDuration));
        if (callback) {
            callback(opponent);
        }
    }

protected:
    PvPMatchmakingSO() = default;

private:
    int m_SearchingDuration = 7;
    int m_PreparingMatchDuration = 7;
};

}  // namespace VantorGames::PvP
