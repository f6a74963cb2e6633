#include "playtest/Player.h"

#include <chrono>
#include <span>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "playtest/Hand.h"
#include "playtest/Sight.h"
#include "puzzle/level/CW_LevelController.h"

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
    // The stored index is that of the last level won.
    Preferences::SetInt("AchievedLevelIndex", number - 2);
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
        // Every drag came back: a tutorial may be waiting for a tap, or for its power-up.
        if (!ranked.empty() && ++refusals <= maxAnswers && AnswerTutorial(refusals > 1)) {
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
    const auto level = FindOfType<Carrowind::CW_LevelController>();
    if (isBoardLocked && level && level->InFTUE()) {
        for (const UiElement& element : ListUi()) {
            if (element.isInteractable && !element.isCovered &&
                element.path.find("PowerUp") != std::string::npos) {
                driver.Tap(driver.area.ToWindow(element.rect.Center()));
                driver.Wait(lookEvery);
                return true;
            }
        }
    }
    // A tap on the board itself does nothing in play, and clears a hint.
    const LevelView view = SeeLevel();
    if (view.board.empty()) {
        return false;
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        driver.Tap(driver.area.ToWindow(Vector2(camera->WorldToScreenPoint(view.board.front().position))));
        driver.Wait(lookEvery);
    }
    return !isBoardLocked;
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
