// Measures the paths whose speed the game relies on, and prints the figures as one line of JSON.

#include <fmt/format.h>

#include "LeaderboardShow.h"
#include "Measure.h"
#include "core/RegisterTypes.h"
#include "core/events/GameEventHandler.h"
#include "core/events/LevelEventCode.h"
#include "core/persistence/PPrefVariables.h"
#include "support/TestGame.h"

using namespace Engine;
using namespace Quenloft::Events;

namespace {

struct Counter : Record {
    void Count(const Payload&) { ++count; }

    std::int64_t count = 0;
};

Cost MeasureRaise() {
    const TestGame game(Core::RegisterTypes);
    Counter counter;
    GameEventHandler::AddActionEvent(LevelEventCode::OnWinLevel, {&counter, &Counter::Count});

    const auto raise = [] { GameEventHandler::Invoke(LevelEventCode::OnWinLevel); };
    // Raised once before the timing, so that a listener that was never reached stops the run here
    // and no figure is printed for it.
    raise();
    if (counter.count != 1) {
        throw std::logic_error("The listener was not called");
    }
    return Measure(raise);
}

Cost MeasurePreferenceRead() {
    constexpr int stored = 7;
    TestGame game(Core::RegisterTypes);
    const auto load = [&game] {
        return game.Author<PPrefIntVariable>("score",
                                             "PPrefIntVariable: {key: Benchmark_BestScoreOfAllTime}");
    };
    load()->SetValue(stored);
    game.Relaunch();

    // The variable is loaded again after the relaunch but before the timing, so the figure covers
    // only GetValue and the comparison. A wrong value in any of the 2,000,000 calls throws.
    return Measure([variable = load()] {
        if (variable->GetValue() != stored) {
            throw std::logic_error("The stored value was not read");
        }
    });
}

std::string ToJson(const Cost& cost) {
    // Doubled braces print as single ones. The time keeps one decimal, 12.34 becoming 12.3, while
    // the averages keep their digits, so a single allocation in 2,000,000 calls still shows.
    return fmt::format(R"({{"ns": {:.1f}, "allocations": {}, "fileCalls": {}}})", cost.nanoseconds,
                       cost.allocations, cost.fileCalls);
}

}  // namespace

int main() {
    const ShowCost leaderboardShow = MeasureLeaderboardShow();
    // C++ leaves open which of the two measurements among these arguments runs first. Either order
    // works, as each builds its own TestGame and one returns before the other starts.
    fmt::print(
        "{{\"raise\": {}, \"preferenceRead\": {}, \"leaderboardShowAfterAWeek\": {{\"medianMs\": {:.2f}, "
        "\"slowestMs\": {:.2f}}}}}\n",
        ToJson(MeasureRaise()), ToJson(MeasurePreferenceRead()), leaderboardShow.medianMs,
        leaderboardShow.slowestMs);
}
