/*
 * Runs a hint that appears after a delay and goes away at the next pointer release. Init hides the
 * panel and starts the ShowHint routine, which waits, lights pieces through the subclass's LightUp
 * and then sets isHintShowing. From then on OnFrame watches for the release and calls ClearHint,
 * which undoes the lighting by way of litSlots and PutOutOthers.
 */
#include "puzzle/tutorials/BoardHintFTUE.h"

#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/routines/Wait.h"
#include "puzzle/board/BoardSlot.h"
#include "puzzle/board/Box.h"
#include "puzzle/level/Board.h"
#include "puzzle/level/CW_LevelController.h"
#include "puzzle/tutorials/FTUETextBox.h"

using namespace Engine;

namespace Carrowind {
namespace {

/// Seconds of game time between the level's start and the hint, so that the board has settled.
constexpr float hintDelay = 1;
constexpr float textFadeSeconds = 0.5f;

}  // namespace

void BoardHintFTUE::Describe(Type<BoardHintFTUE>& type) {
    type.Base<BaseFTUE>();
    type.Field("board", &BoardHintFTUE::board);
    type.Field("textBox", &BoardHintFTUE::textBox);
}

void BoardHintFTUE::Init() {
    BaseFTUE::Init();
    if (IsPassed()) {
        return;
    }
    textBox->Fade(0, 0);
    SetCoverageShown(false);
    StartRoutine(ShowHint());
}

Routine BoardHintFTUE::ShowHint() {
    co_await Seconds(hintDelay);
    // The lesson can be passed during the wait, so the check from Init is repeated before anything
    // is shown.
    if (IsPassed()) {
        co_return;
    }

    SetCoverageShown(true);
    textBox->Fade(1, textFadeSeconds);
    LightUp();
    // Until this is set, OnFrame ignores releases, so a tap during the delay cannot clear a hint
    // that is not there yet.
    isHintShowing = true;
}

void BoardHintFTUE::OnFrame() {
    if (isHintShowing && !endFTUE && !IsPassed() && Input::WasPointerReleased()) {
        ClearHint();
    }
}

void BoardHintFTUE::ClearHint() {
    SetCoverageShown(false);
    ReleaseBoard();

    // isHintShowing stays true, so this flag is what keeps a second release from clearing the hint
    // again.
    endFTUE = true;
    textBox->Fade(0, textFadeSeconds);

    // The boxes now on those slots: one may have moved up into a lit box's place meanwhile.
    for (const Ref<BoardSlot> slot : litSlots) {
        if (slot && slot->BoxOnSlot()) {
            SetHighlighted(slot->BoxOnSlot()->GetObject(), false);
        }
    }
    PutOutOthers();
}

void BoardHintFTUE::LightBoxes(const std::function<bool(const Box&)>& test) {
    const auto& grid = board->Grid();
    for (int x = 0; x < grid.Count(); ++x) {
        const auto& column = grid[x];
        for (int y = 0; y < column.Count(); ++y) {
            const Ref<BoardSlot> slot = column[y];
            if (slot && slot->BoxOnSlot() && test(*slot->BoxOnSlot())) {
                SetHighlighted(slot->BoxOnSlot()->GetObject(), true);
                litSlots.push_back(slot);
            }
        }
    }
}

}  // namespace Carrowind
