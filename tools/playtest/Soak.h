#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "playtest/Driver.h"
#include "playtest/Report.h"

/// Long play, for leaks: the same round played again and again by the pointer, with what lives counted at the
/// same quiet moment after each.
namespace Playtest {

/// What lives at one moment.
struct LiveCounts {
    int objects = 0;            ///< Engine objects.
    int tweens = 0;             ///< Playing tweens, a sequence counting as one.
    int routines = 0;           ///< Running routines.
    int listeners = 0;          ///< Registrations on the event bus.
    std::size_t heapBytes = 0;  ///< Allocated and not yet freed.

    Json ToJson() const;
};

LiveCounts CountLive();

/// Rounds in which what is made once, such as a cache or a page first seen, may still come.
constexpr int soakWarmUp = 5;
/// The heap's own unevenness, and what the game keeps of its newest analytics calls before it lets the
/// oldest go: no growth.
constexpr std::size_t soakHeapTolerance = std::size_t{512} * 1024;

enum class SoakRound {
    Restart,      ///< A tap on Restart, on a level without a lesson.
    HomeVisit,    ///< Home from the level, and Play back to it.
    PackOpening,  ///< A pack bought in the shop, and tapped through.
};

/// Takes the game to where rounds of that kind begin, with the gems that they need.
void PrepareSoak(Driver& driver, SoakRound round);

/// Plays one round, and waits until the game is quiet again. Throws when something that a round needs does
/// not show.
void PlaySoakRound(Driver& driver, SoakRound round);

/// The counts before the first round, then after each.
std::vector<LiveCounts> PlayRounds(Driver& driver, SoakRound round, int rounds);

/// What grows or changes in the rounds after the first `warmUp`: the counts must be those of the round that
/// ends the warm-up, and the heap within `heapTolerance` bytes of it. Empty when all is flat.
std::vector<std::string> Unsteady(const std::vector<LiveCounts>& counts, int warmUp,
                                  std::size_t heapTolerance);

}  // namespace Playtest
