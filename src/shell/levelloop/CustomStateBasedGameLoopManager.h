#pragma once

#include "shell/levelloop/StateGameController.h"

/// Starts the first level when the main scene starts. Later levels start from the level's own buttons.
class CustomStateBasedGameLoopManager : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomStateBasedGameLoopManager>& type);

protected:
    void OnWake() override;
    void OnStart() override;

private:
    /// By default the one on the same object.
    Engine::Ref<VantorGames::StateGameController> gameController;
};
