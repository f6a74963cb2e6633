#pragma once

#include <string>

#include "engine/base/Random.h"
#include "playtest/Bot.h"
#include "playtest/Driver.h"

namespace Playtest {

/// Sets the stored progress so that level `number` (from 1) comes next, and relaunches.
void GoToLevel(Driver& driver, int number);

/// Steps until the level is in play, for at most `seconds`. Returns whether it is.
bool WaitForPlay(Driver& driver, double seconds = 10);

/// How a bot's turn ended.
enum class Turn {
    Moved,   ///< A shape went onto the board.
    NoMove,  ///< Shapes in the tray, and none fits: the player would refresh or restart.
    Stuck,   ///< Nothing to do and nothing happening.
    Over,    ///< The level was won or lost, or is not in play.
};

/// A bot plays as a player does, with the pointer: it waits for the board to allow a move, clears a hint
/// with a tap, and uses a power-up only when a tutorial leaves nothing else to touch.
class BotPlayer {
public:
    BotPlayer(Driver& driver, BotKind kind, std::uint64_t seed);

    Turn MakeMove();

    /// Moves until the level ends, or the bot can no longer move.
    Turn FinishLevel();

    int Moves() const { return moves; }

    /// While the player thinks, the game does not move on; this is how long they have thought in all.
    double ThinkingSeconds() const { return thinkingSeconds; }

private:
    /// The only thing a tutorial lets a player touch: its hint, or the power-up it asks for.
    bool AnswerTutorial(bool isBoardLocked);
    /// Taps the power-up button that the tutorial's arrow points at, and for a pick-up the box to take.
    bool UseThePowerUpShown();
    static bool IsInTutorial();
    /// Taps a place in the world where the player sees it.
    void TapAt(Engine::Vector3 place);

    Driver& driver;
    BotKind kind;
    Engine::RandomSource random;
    int moves = 0;
    double thinkingSeconds = 0;
};

/// What a whole game came to, as `play` reports it.
std::string NameOf(Turn turn, bool isWon);

}  // namespace Playtest
