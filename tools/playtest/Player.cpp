#include "playtest/Player.h"

#include <chrono>
#include <span>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/level/ShownLevel.h"

using namespace Engine;

namespace Playtest {
namespace {

constexpr double lookEvery = 0.25;
/// How long nothing may happen before the bot gives up: longer than a stage change takes.
constexpr double patience = 8;
constexpr size_t triesEachTurn = 12;
/// Taps that a turn spends on what may be a tutorial before it waits instead.
constexpr int maxAnswers = 4;

bool IsOver(const LevelView& view) {
    return view.phase == "won" || view.phase == "lost";
}

}  // namespace

void GoToLevel(Driver& driver, int number) {
    Preferences::SetInt("AchievedLevelIndex", number - Carrowind::shownLevelOffset);
    driver.Relaunch();
}

bool WaitForPlay(Driver& driver, double seconds) {
    for (double waited = 0; waited < seconds; waited += lookEvery) {
        if (SeeLevel().phase == "playing") {
            return true;
        }
        driver.Wait(lookEvery);
    }
    return SeeLevel().phase == "playing";
}

BotPlayer::BotPlayer(Driver& driver, BotKind kind, std::uint64_t seed)
    : driver(driver), kind(kind), random(seed) {}

Turn BotPlayer::MakeMove() {
    double idle = 0;
    int refusals = 0;
    while (idle < patience) {
        const auto start = std::chrono::steady_clock::now();
        const LevelView view = SeeLevel();
        if (IsOver(view) || view.phase != "playing") {
            return Turn::Over;
        }
        const std::vector<Move> ranked = RankMoves(view, kind, random);
        thinkingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        // After drags that all came back, the next round tries the moves further down: a tutorial may want
        // one that the bot thinks little of.
        const size_t first =
            ranked.empty() ? 0 : (static_cast<size_t>(refusals) * triesEachTurn) % ranked.size();
        const auto tried = std::span(ranked).subspan(first, std::min(triesEachTurn, ranked.size() - first));
        for (const Move& move : tried) {
            if (PlayMove(driver, view, move)) {
                ++moves;
                return Turn::Moved;
            }
            if (IsOver(SeeLevel())) {
                return Turn::Over;
            }
        }
        // Every drag came back, or none could be tried while a tutorial holds the level: it may be waiting
        // for a tap, or for its power-up.
        const bool isHeld = ranked.empty() && IsInTutorial();
        const bool mayAnswer = !ranked.empty() || isHeld;
        if (mayAnswer) {
            ++refusals;
        }
        if (mayAnswer && refusals <= maxAnswers && AnswerTutorial(refusals > 1 || isHeld)) {
            idle = 0;
            continue;
        }
        driver.Wait(lookEvery);
        idle += lookEvery;
    }
    return SeeLevel().tray.empty() ? Turn::Stuck : Turn::NoMove;
}

Turn BotPlayer::FinishLevel() {
    Turn turn = Turn::Moved;
    while (turn == Turn::Moved) {
        turn = MakeMove();
    }
    if (turn == Turn::Over) {
        // The last drop may still be on its way to the trucks.
        driver.Wait(lookEvery);
    }
    return turn;
}

bool BotPlayer::AnswerTutorial(bool isBoardLocked) {
    // A power-up is used only when a tutorial holds the level and waits for one.
    if (isBoardLocked && IsInTutorial() && UseThePowerUpShown()) {
        return true;
    }
    // A tap on the board itself does nothing in play, and clears a hint.
    const LevelView view = SeeLevel();
    if (view.board.empty()) {
        return false;
    }
    TapAt(view.board.front().position);
    return !isBoardLocked;
}

bool BotPlayer::UseThePowerUpShown() {
    std::vector<UiElement> buttons = ListUi();
    std::erase_if(buttons, [](const UiElement& element) {
        return !element.isInteractable || element.isCovered ||
               element.path.find("/PowerUps/") == std::string::npos || !element.path.ends_with("Button");
    });
    // A power-up's tutorial points its arrow at the button it means; other tutorials show none.
    const std::optional<Vector2> arrow = FindOnScreen("Arrow");
    if (buttons.empty() || !arrow) {
        return false;
    }
    std::ranges::sort(buttons, {},
                      [&](const UiElement& button) { return SquaredLength(button.rect.Center() - *arrow); });
    driver.Tap(driver.area.ToWindow(buttons.front().rect.Center()));
    driver.Wait(lookEvery);

    // A pick-up still waits for the box to take: one that a truck wants, if there is one.
    if (IsInTutorial()) {
        const LevelView view = SeeLevel();
        std::vector<const SlotView*> free;
        for (const SlotView& slot : view.board) {
            if (slot.box && slot.isSettled && slot.chains == 0) {
                free.push_back(&slot);
            }
        }
        const auto isWanted = [&](const SlotView* slot) {
            return std::ranges::any_of(view.trucks, [&](const TruckView& truck) {
                return truck.color == *slot->box && truck.needed > 0;
            });
        };
        std::ranges::stable_partition(free, isWanted);
        if (!free.empty()) {
            TapAt(free.front()->position);
        }
    }
    return true;
}

bool BotPlayer::IsInTutorial() {
    const auto level = FindOfType<Carrowind::CW_LevelController>();
    return level && level->InFTUE();
}

void BotPlayer::TapAt(Vector3 place) {
    if (const Ref<Camera> camera = Camera::Main()) {
        driver.Tap(driver.area.ToWindow(Vector2(camera->WorldToScreenPoint(place))));
        driver.Wait(lookEvery);
    }
}

std::string NameOf(Turn turn, bool isWon) {
    switch (turn) {
        case Turn::NoMove:
            return "no-move";
        case Turn::Stuck:
            return "stuck";
        case Turn::Moved:
        case Turn::Over:
            break;
    }
    return isWon ? "won" : "lost";
}

}  // namespace Playtest
