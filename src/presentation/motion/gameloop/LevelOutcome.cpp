/*
 * Answers questions about the loop's current level, with an empty optional where there is no
 * answer.
 */
#include "presentation/motion/gameloop/LevelOutcome.h"

namespace VantorGames::Template {

std::optional<bool> LevelWasWon(const StateGameController& loop) {
    const auto& session = loop.CurrentSession();
    // Empty is distinct from false, so callers must not treat a missing result as a loss.
    if (!session || !session->LevelController()) {
        return std::nullopt;
    }
    return session->LevelController()->IsVictory();
}

std::optional<int> CurrentLevelIndex(const StateGameController& loop) {
    const auto& session = loop.CurrentSession();
    if (!session || !loop.LevelStorage()) {
        return std::nullopt;
    }
    // The session's level asset is the key, so the index refers to the level of the current
    // session.
    return loop.LevelStorage()->GetLevelIndex(session->LevelAsset());
}

}  // namespace VantorGames::Template
