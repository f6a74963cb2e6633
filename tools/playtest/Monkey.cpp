#include <iostream>
#include <set>

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "meta/gacha/GachaPacksList.h"
#include "meta/packdock/PackDockManager.h"
#include "playtest/Commands.h"
#include "playtest/Hand.h"
#include "playtest/Invariants.h"
#include "playtest/LevelView.h"
#include "playtest/Player.h"
#include "playtest/Report.h"
#include "playtest/Sight.h"
#include "shell/ads/AdsManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

namespace Playtest {
namespace {

/// Past the end of the list the levels go round, so any of these is a level.
constexpr int highestStartLevel = 12;
constexpr float money = 5000;
constexpr float fewCoins = 150;
/// The first reward of the trophy road asks for 20, and the second arena opens at 100.
constexpr int fewestMedals = 20;
constexpr int mostMedals = 160;
constexpr double settleSeconds = 4;
constexpr double lateSeconds = 6;
constexpr double lookEvery = 0.5;
/// Even an impatient player sees what a tap has opened before the next one: a panel that any tap beside it
/// closes would otherwise be gone before it had come in.
constexpr double glanceSeconds = 0.3;

/// One impatient player, who keeps count of what broke and where they have been.
class ImpatientPlayer {
public:
    ImpatientPlayer(Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {}

    void Run(long frames) {
        GoToLevel(driver, random.Range(1, highestStartLevel + 1));
        for (const char* currency : {"coins", "gems"}) {
            Content::Load<CurrencySO>(std::string("currencies/") + currency)->AcquireWithoutLogEvent(money);
        }
        // Half of them are short of coins whenever they come back to the game, so that a price in coins can
        // be out of reach.
        isShortOfCoins = random.Range(0, 2) == 0;
        SpendCoinsIfShort();
        HaveWonSomeLevels();
        const long end = driver.FrameCount() + frames;
        while (driver.FrameCount() < end) {
            Act();
            Look(BrokenInvariants());
        }
    }

    int Violations() const { return violations; }
    const std::set<std::string>& Visited() const { return visited; }

private:
    void Act() {
        const int roll = random.Range(0, 100);
        if (roll < 30) {
            MoveAShape();
        } else if (roll < 50) {
            TapAControl();
        } else if (roll < 62) {
            driver.Tap(AnyPoint());
        } else if (roll < 70) {
            driver.Drag(AnyPoint(), AnyPoint());
        } else if (roll < 80) {
            // Uneven frames, from very short to the longest the game allows for.
            driver.Step(random.Range(1, 30), random.Range(0.002f, 0.1f));
        } else if (roll < 83) {
            driver.Pause();
            driver.clock->Advance(TimeSpan::FromSeconds(random.Range(1.0f, 600.0f)));
            driver.Resume();
        } else if (roll < 86) {
            driver.clock->Advance(TimeSpan::FromSeconds(random.Range(-3600.0f, 90000.0f)));
        } else if (roll < 87) {
            driver.Relaunch();
            SpendCoinsIfShort();
        } else if (roll < 92) {
            Settle();
        } else {
            driver.Wait(random.Range(0.0f, 1.0f));
        }
    }

    /// Keeps its hands still until things settle: a reward may still be on its way in after the first
    /// seconds, so what stays broken is what counts.
    void SpendCoinsIfShort() {
        if (isShortOfCoins) {
            Content::Load<CurrencySO>("currencies/coins")->SetValue(fewCoins);
        }
    }

    /// As after a few wins: packs in every slot of the dock, one more waiting to be offered, and medals
    /// enough for the trophy road to have rewards waiting, perhaps in the next arena.
    void HaveWonSomeLevels() {
        Content::Load<CurrencySO>("currencies/medals")
            ->AcquireWithoutLogEvent(static_cast<float>(random.Range(fewestMedals, mostMedals + 1)));
        const auto& packs = Content::Load<GachaSystem::Core::GachaPacksList>("packs/list")->Packs();
        const Ref<PackDockManager> dock = PackDockManager::Instance();
        while (dock && !packs.empty() && !dock->IsFull()) {
            dock->TryToAddPack(
                packs[static_cast<size_t>(random.Range(0, static_cast<int>(packs.size())))].Share());
        }
        Content::Load<PPrefStringVariable>("packdock/pending-pack")->SetValue(packs.front()->Guid());
    }

    void Settle() {
        driver.Wait(settleSeconds);
        std::vector<std::string> broken = BrokenOnceSettled();
        for (double waited = 0; !broken.empty() && waited < lateSeconds; waited += lookEvery) {
            driver.Wait(lookEvery);
            broken = BrokenOnceSettled();
        }
        Look(broken);
    }

    void MoveAShape() {
        const LevelView view = SeeLevel();
        const std::vector<Move> moves = LegalMoves(view);
        if (!moves.empty()) {
            PlayMove(driver, view,
                     moves[static_cast<size_t>(random.Range(0, static_cast<int>(moves.size())))]);
        } else {
            driver.Step();
        }
    }

    void TapAControl() {
        std::vector<UiElement> controls = ListUi();
        std::erase_if(controls, [](const UiElement& element) { return !element.isInteractable; });
        if (controls.empty()) {
            driver.Step();
            return;
        }
        const UiElement& control =
            controls[static_cast<size_t>(random.Range(0, static_cast<int>(controls.size())))];
        driver.Tap(driver.area.ToWindow(control.rect.Center()));
        driver.Wait(glanceSeconds);
        Look(BrokenInvariants());
    }

    Vector2 AnyPoint() {
        return {random.Range(0.0f, static_cast<float>(driver.area.size.x + 2 * driver.area.left)),
                random.Range(0.0f, static_cast<float>(driver.area.size.y))};
    }

    void Look(const std::vector<std::string>& broken) {
        for (const std::string& what : broken) {
            ++violations;
            if (reported.insert(what).second) {
                Log::Warning("Invariant broken at frame {}: {}", driver.FrameCount(), what);
            }
        }
        for (const Ref<Scene> scene : Scenes::All()) {
            if (!scene->Name().empty()) {
                visited.insert(scene->Name());
            }
        }
        visited.insert(SeeLevel().phase);
        for (const UiElement& element : ListUi()) {
            if (element.isInteractable && !element.isCovered) {
                visited.insert(element.screen);
            }
        }
        using VantorGames::Monetization::AdsManager;
        if (const Ref<AdsManager> ads = AdsManager::Instance(); ads && ads->IsWatchingAd()) {
            visited.insert("ad");
        }
    }

    Driver& driver;
    RandomSource random;
    bool isShortOfCoins = false;
    int violations = 0;
    std::set<std::string> reported;
    std::set<std::string> visited;
};

}  // namespace

bool Monkey(CommandLine& line, const DriverOptions& options) {
    const auto [firstSeed, lastSeed] = ParseRange(line.TakeText("--seeds").value_or("1"));
    const long frames = static_cast<long>(line.TakeNumber("--frames").value_or(3000));
    line.Finish();

    bool isSound = true;
    for (int seed = firstSeed; seed <= lastSeed; ++seed) {
        DriverOptions game = options;
        game.seed = static_cast<std::uint64_t>(seed);
        Driver driver(game);
        const long start = driver.FrameCount();
        ImpatientPlayer monkey(driver, game.seed);
        monkey.Run(frames);
        driver.Quit();

        const Json visited(monkey.Visited());
        Report(std::cout, {{"seed", seed},
                           {"frames", driver.FrameCount() - start},
                           {"errors", driver.ErrorCount()},
                           {"violations", monkey.Violations()},
                           {"visited", visited}});
        isSound = isSound && driver.ErrorCount() == 0 && monkey.Violations() == 0;
    }
    return isSound;
}

}  // namespace Playtest
