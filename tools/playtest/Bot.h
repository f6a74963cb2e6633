#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Random.h"
#include "playtest/LevelView.h"

namespace Playtest {

/// The careful bot plays for the trucks and keeps the dock clear; the random bot makes any legal move.
enum class BotKind { Careful, Random };

/// Throws UsageError for another name.
BotKind BotNamed(std::string_view name);

/// A drop: a shape of the tray with its anchor drone over a slot.
struct Move {
    size_t shape = 0;  ///< In the tray, left to right.
    Engine::Vector2Int slot;
    size_t drones = 0;  ///< The shape's.
    int toTrucks = 0;   ///< Boxes that the current trucks take at once.
    int toDock = 0;     ///< Boxes left waiting in the dock.
    int toAwaited = 0;  ///< Of them, those of a colour that a queued truck wants.
    int score = 0;
};

/// Every drop that the rules allow on what can be seen: each drone lands on a box that stands still and has
/// no chain, a coloured drone only on a box of its own colour.
std::vector<Move> LegalMoves(const LevelView& view);

/// The legal moves, the one to try first first. The careful bot ranks them by what they bring the trucks and
/// cost the dock, and puts last those that would overfill the dock; the random bot shuffles them.
std::vector<Move> RankMoves(const LevelView& view, BotKind kind, Engine::RandomSource& random);

}  // namespace Playtest
