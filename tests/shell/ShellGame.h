#pragma once

#include "core/RegisterTypes.h"
#include "presentation/RegisterTypes.h"
#include "shell/RegisterTypes.h"
#include "shell/startup/GameManager.h"
#include "support/TestGame.h"

/// A test game that knows the shell's types, with the game's own managers spawned at each launch. It knows
/// the presentation kit's too, as the interface kit's buttons answer a press with it.
class ShellGame : public TestGame {
public:
    explicit ShellGame(std::function<void(Engine::TypeRegistry&)> registerMore = nullptr)
        : ShellGame(std::move(registerMore), false) {}

protected:
    /// `knowsThePuzzle` when `registerMore` adds the puzzle's types.
    ShellGame(std::function<void(Engine::TypeRegistry&)> registerMore, bool knowsThePuzzle)
        : TestGame([registerMore](Engine::TypeRegistry& types) {
              Core::RegisterTypes(types);
              Shell::RegisterTypes(types);
              Presentation::RegisterTypes(types);
              if (registerMore) {
                  registerMore(types);
              }
          }) {
        if (!knowsThePuzzle) {
            WithoutThePuzzlesAnalytics();
        }
        Settings().game.beforeFirstScene = VantorGames::GameManagement::GameManager::Spawn;
        Settings().game.beforeFirstScene();
    }

private:
    /// The game's dispatcher also lists the puzzle's services, whose types a game of the shell alone does not
    /// know: it gets the dispatcher with the shell's services only.
    void WithoutThePuzzlesAnalytics() {
        Write("templates/managers/analytics.yaml", R"(
            name: AnalyticsManager
            components: [AnalyticsManager: {services: [Facebook, Adjust]}]
            children:
              - {name: Facebook, components: [FacebookAnalyticsService]}
              - {name: Adjust, components: [AdjustAnalyticsService]}
        )");
    }
};
