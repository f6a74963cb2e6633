#pragma once

#include "shell/levelloop/StateGameController.h"

namespace VantorGames::Template {

/// Reports the start of each level, and its win or loss, to the analytics dispatcher as the level loop
/// reaches those states.
class StateBasedAnalyticsEmitter : public Engine::Component {
public:
    static void Describe(Engine::Type<StateBasedAnalyticsEmitter>& type);

protected:
    void OnWake() override;

private:
    void ReportStart();
    void ReportEnd();

    /// The level loop on the same object when none is given.
    Engine::Ref<StateGameController> gameController;
};

}  // namespace VantorGames::Template
