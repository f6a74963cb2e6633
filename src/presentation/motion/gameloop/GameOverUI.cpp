/*
 * Passes button clicks on as the Replay and Next events, so listeners needn't know the buttons,
 * and sets the title and which buttons are shown.
 */
#include "presentation/motion/gameloop/GameOverUI.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace VantorGames::Template {

void GameOverUI::Describe(Type<GameOverUI>& type) {
    type.Field("replayButton", &GameOverUI::replayButton);
    type.Field("nextButton", &GameOverUI::nextButton);
    type.Field("title", &GameOverUI::title);
    type.Operation("SetTitle", &GameOverUI::SetTitle);
}

void GameOverUI::OnWake() {
    // Either button may be absent here; its event is then not raised by a click.
    if (replayButton) {
        replayButton->onClick.Add({this, &GameOverUI::RaiseReplay});
    }
    if (nextButton) {
        nextButton->onClick.Add({this, &GameOverUI::RaiseNext});
    }
}

void GameOverUI::SetTitle(std::string text) {
    title->SetText(std::move(text));
}

// Switches the buttons' whole objects, label and all if it sits below them. The two flags are
// independent, so both buttons can be hidden at once.
void GameOverUI::SetButtonGroup(bool enableReplay, bool enableNext) {
    replayButton->GetObject()->SetActive(enableReplay);
    nextButton->GetObject()->SetActive(enableNext);
}

}  // namespace VantorGames::Template
