/*
 * Repeats one kind of round many times in a single running game and checks that nothing piles up.
 * For each phase Soak starts a Driver, PrepareSoak brings the game to where the rounds begin,
 * PlayRounds counts what is alive before the first round and after each one, and Unsteady compares
 * the later counts with the one taken after the warm-up. Every round has to end where it began, or
 * the next cannot start. A round that cannot be played throws, while growth is only reported and
 * makes the result false.
 */
#include "playtest/Soak.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include <fmt/format.h>
#include <malloc.h>

#include "core/events/GameEventHandler.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/object/Object.h"
#include "engine/routines/Scheduler.h"
#include "engine/tween/Tweens.h"
#include "playtest/Commands.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

// The address sanitiser's run-time defines it, in builds whose allocator glibc's own figures do not see.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the run-time's own name for it, which is ours to declare.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace Playtest {
namespace {

/// No lesson holds it, and it has no power-up to open.
constexpr int soakLevel = 9;
/// More than the packs of a long run cost.
constexpr float gems = 1'000'000;
// The end of an object path, matched by whole parts as FindOnScreen does.
constexpr const char* packBuyButton = "PackOffers/ClassicPack/Buy";
/// Long enough for what a round set going to end: boxes reaching their slots, panels sliding in.
constexpr double settleSeconds = 3;
constexpr double screenSeconds = 1;
/// A bag's drop, its skip and its summary are three taps; no opening takes this many.
constexpr int packTapLimit = 60;
constexpr double secondsBetweenPackTaps = 0.7;
constexpr std::uint64_t roundSeed = 1;
/// The first rounds that went wrong tell enough.
constexpr size_t reportedFaults = 10;

// Soak does not catch this, so a failure here ends the whole run, including the phases still to
// come.
void Require(bool condition, std::string_view what) {
    if (!condition) {
        throw std::runtime_error(fmt::format("a long run cannot go on: {}", what));
    }
}

bool Shows(std::string_view name) {
    return FindOnScreen(name).has_value();
}

/// What the test machine keeps of the sounds, rumbles and links, which a long run would pile up. Once the
/// game is quiet, no sound but a loop still plays.
void ForgetWhatTheMachineHeard(Driver& driver) {
    driver.sound->played.clear();
    // Looping voices stay in the list because they are still playing; the others have ended by the
    // time this is called.
    std::erase_if(driver.sound->unstopped, [](const auto& voice) { return !voice.second.isLooping; });
    driver.haptics->played.clear();
    driver.device->openedLinks.clear();
}

// Starts from a level in play, where the home button can be tapped, and leaves the shop scrolled
// to the pack. The button is looked for before each flick, so none is made if it already shows.
void OpenShop(Driver& driver) {
    driver.Tap("HomeButton");
    driver.Wait(screenSeconds);
    driver.Tap("ShopTab");
    driver.Wait(screenSeconds);
    // The packs are below the first screen of offers.
    for (int flick = 0; flick < 3 && !Shows(packBuyButton); ++flick) {
        driver.Drag({270, 600}, {270, 100});
        driver.Wait(screenSeconds);
    }
    Require(Shows(packBuyButton), "the shop shows no pack to buy");
}

void TapThroughPack(Driver& driver) {
    // Without this check a pack that never opened would skip the loop and pass the last check as
    // if it had ended.
    Require(Shows("PackOpening/Presentation/Ui/FullScreen"), "a bought pack does not open");
    for (int tap = 0; tap < packTapLimit && Shows("PackOpening/Presentation/Ui/FullScreen"); ++tap) {
        // Skip is preferred while it shows; otherwise the tap goes to the full-screen surface.
        // Sixty taps 0.7 seconds apart give an opening at most 42 seconds.
        driver.Tap(Shows("Ui/Skip") ? "Ui/Skip" : "Ui/FullScreen");
        driver.Wait(secondsBetweenPackTaps);
    }
    // The loop also ends when its taps run out, so this tells a finished opening from one that
    // hangs.
    Require(!Shows("PackOpening/Presentation/Ui/FullScreen"), "a pack opening does not end");
}

std::size_t HeapInUse() {
    // The symbol is weak, so its address is null unless the sanitiser's run-time is linked in. The
    // condition tests that address and does not call the function.
    return __sanitizer_get_current_allocated_bytes ? __sanitizer_get_current_allocated_bytes()
                                                   : mallinfo2().uordblks;
}

}  // namespace

Json LiveCounts::ToJson() const {
    return {{"objects", objects},
            {"tweens", tweens},
            {"routines", routines},
            {"listeners", listeners},
            {"heap_kb", heapBytes / 1024}};
}

LiveCounts CountLive() {
    return {.objects = LiveObjectCount(),
            .tweens = Tweens::LiveCount(),
            .routines = Scheduler::RunningCount(),
            .listeners = Quenloft::Events::GameEventHandler::ListenerCount(),
            .heapBytes = HeapInUse()};
}

// Leaves the game where a round of this kind starts: in the level for restarts and home visits, in
// the shop for packs. The currency is set after GoToLevel has relaunched the game, and before the
// shop opens.
void PrepareSoak(Driver& driver, SoakRound round) {
    GoToLevel(driver, soakLevel);
    Require(WaitForPlay(driver), "the level does not come into play");
    driver.Wait(settleSeconds);
    if (round == SoakRound::PackOpening) {
        Content::Load<CurrencySO>("currencies/gems")->SetValue(gems);
        OpenShop(driver);
    }
}

// Each case returns to its starting screen, so that rounds can follow one another without
// preparing again.
void PlaySoakRound(Driver& driver, SoakRound round) {
    switch (round) {
        case SoakRound::Restart:
            driver.Tap("RestartButton");
            Require(WaitForPlay(driver), "a restarted level does not come into play");
            break;
        case SoakRound::HomeVisit:
            driver.Tap("HomeButton");
            driver.Wait(screenSeconds);
            Require(Shows("PlayButton"), "the home screen does not open");
            driver.Tap("PlayButton");
            driver.Wait(screenSeconds);
            // Both are asked for: the home screen has to be gone, and the level has to be in play.
            Require(!Shows("PlayButton") && SeeLevel().phase == "playing",
                    "Play does not go back to the level");
            break;
        case SoakRound::PackOpening:
            driver.Tap(packBuyButton);
            driver.Wait(screenSeconds);
            TapThroughPack(driver);
            Require(Shows(packBuyButton), "the shop is not back after a pack opening");
            break;
    }
    // The wait comes first, so that sounds and movements have ended before the records are cleared
    // and the caller counts.
    driver.Wait(settleSeconds);
    ForgetWhatTheMachineHeard(driver);
}

// Returns one more entry than there were rounds: index 0 is the state before the first, index n
// the state after round n. 500 rounds give 501 entries.
std::vector<LiveCounts> PlayRounds(Driver& driver, SoakRound round, int rounds) {
    ForgetWhatTheMachineHeard(driver);
    std::vector<LiveCounts> counts{CountLive()};
    for (int played = 0; played < rounds; ++played) {
        // The same deal and the same cards each time, so that what lives afterwards can be compared exactly.
        Random::Seed(roundSeed);
        PlaySoakRound(driver, round);
        counts.push_back(CountLive());
    }
    return counts;
}

// Compares each round after the warm-up with the warm one, not with the round before, so a slow
// leak keeps adding up. With a warm-up of 5 and one object leaked each round, round 6 is reported
// as one above warm and round 7 as two above.
std::vector<std::string> Unsteady(const std::vector<LiveCounts>& counts, int warmUp,
                                  std::size_t heapTolerance) {
    std::vector<std::string> faults;
    // No round follows the warm-up, so there is nothing to compare: a warm-up of 5 needs at least
    // 7 counts, that is 6 rounds.
    if (static_cast<int>(counts.size()) <= warmUp + 1) {
        return faults;
    }

    const LiveCounts& warm = counts[warmUp];
    const auto compare = [&](int round, std::string_view what, long long now, long long then) {
        // Fewer is a fault as well as more, because equal rounds should leave equal counts.
        if (now != then) {
            faults.push_back(fmt::format("round {}: {} {} after {} when warm", round, now, what, then));
        }
    };
    for (int round = warmUp + 1; round < static_cast<int>(counts.size()); ++round) {
        const LiveCounts& now = counts[round];
        compare(round, "objects", now.objects, warm.objects);
        compare(round, "tweens", now.tweens, warm.tweens);
        compare(round, "routines", now.routines, warm.routines);
        compare(round, "listeners", now.listeners, warm.listeners);
        // Converted to signed before subtracting, so that a heap that has shrunk gives a negative
        // number and does not wrap round. Unlike the counts, the heap may vary: only growth beyond
        // the tolerance is a fault.
        const auto grown = static_cast<long long>(now.heapBytes) - static_cast<long long>(warm.heapBytes);
        if (grown > static_cast<long long>(heapTolerance)) {
            faults.push_back(
                fmt::format("round {}: the heap has grown by {} KiB since warm", round, grown / 1024));
        }
    }
    return faults;
}

// Takes all its options before Finish and before any game starts. A phase given 0 rounds is left
// out, and each of the others gets a Driver of its own, so no phase starts with what another left
// behind.
bool Soak(CommandLine& line, const DriverOptions& options) {
    const struct {
        const char* name;
        SoakRound round;
        int rounds;
    } phases[] = {
        {"restart", SoakRound::Restart, static_cast<int>(line.TakeNumber("--restarts").value_or(500))},
        {"home", SoakRound::HomeVisit, static_cast<int>(line.TakeNumber("--homes").value_or(100))},
        {"pack", SoakRound::PackOpening, static_cast<int>(line.TakeNumber("--packs").value_or(100))},
    };
    const int warmUp = static_cast<int>(line.TakeNumber("--warm-up").value_or(soakWarmUp));
    line.Finish();

    bool isSteady = true;
    for (const auto& [name, round, rounds] : phases) {
        if (rounds == 0) {
            continue;
        }
        Driver driver(options);
        PrepareSoak(driver, round);
        const std::vector<LiveCounts> counts = PlayRounds(driver, round, rounds);
        driver.Quit();

        const std::vector<std::string> faults = Unsteady(counts, warmUp, soakHeapTolerance);
        // In a run shorter than the warm-up, the warm figure falls back to the last count: 3
        // rounds give 4 counts, so a warm-up of 5 reads index 3. The error count is read after
        // Quit and so includes errors raised while quitting.
        Json result = {{"phase", name},
                       {"rounds", rounds},
                       {"start", counts.front().ToJson()},
                       {"warm", counts[std::min<size_t>(warmUp, counts.size() - 1)].ToJson()},
                       {"end", counts.back().ToJson()},
                       {"errors", driver.ErrorCount()},
                       {"steady", faults.empty()}};
        if (!faults.empty()) {
            const size_t shown = std::min(faults.size(), reportedFaults);
            // The parentheses matter: with braces the vector would hold the two iterators instead
            // of the texts between them.
            result["faults"] = Json(std::vector(faults.begin(), faults.begin() + shown));
        }
        Report(std::cout, result);
        isSteady = isSteady && faults.empty() && driver.ErrorCount() == 0;
    }
    return isSteady;
}

}  // namespace Playtest
