#pragma once

#include <string>

#include "engine/object/CallbackList.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/controls/Button.h"

namespace VantorGames::Template {

/// The panel shown when a level ends: a title, and a button to play the level again or to go on.
class GameOverUI : public Engine::Component {
public:
    static void Describe(Engine::Type<GameOverUI>& type);

    void SetTitle(std::string title);
    /// Shows the replay and the next button, or hides them.
    virtual void SetButtonGroup(bool enableReplay, bool enableNext);

    Engine::CallbackList<> Replay;
    Engine::CallbackList<> Next;

protected:
    void OnWake() override;

private:
    void RaiseReplay() { Replay.Invoke(); }
    void RaiseNext() { Next.Invoke(); }

    Engine::Ref<Engine::Button> replayButton;
    Engine::Ref<Engine::Button> nextButton;
    Engine::Ref<Engine::TextGraphic> title;
};

}  // namespace VantorGames::Template
