#pragma once

#include "core/RegisterTypes.h"
#include "presentation/RegisterTypes.h"
#include "puzzle/RegisterTypes.h"
#include "shell/RegisterTypes.h"
#include "shell/ShellGame.h"

/// A test game that knows the puzzle's types too.
class PuzzleGame : public ShellGame {
public:
    explicit PuzzleGame(std::function<void(Engine::TypeRegistry&)> registerMore = nullptr)
        : ShellGame(
              [registerMore](Engine::TypeRegistry& types) {
                  Puzzle::RegisterTypes(types);
                  if (registerMore) {
                      registerMore(types);
                  }
              },
              true) {}

    /// Adds the template "looks/stage": the main camera pitched as in play, seeing `minimumWidth` units
    /// across, the sun, and a quiet ground. Pictures place it and move its camera by overrides.
    static void WriteStage(TestGame& game) {
        game.Write("templates/looks/stage.yaml", R"(
            name: Stage
            children:
              - name: Camera
                position: [0, 17, -7]
                rotation: [65, 0, 0]
                components: [Camera: {main: true, orthographic: true, minimumWidth: 10, clearColor: "#BFE3F2"}]
              - {name: Sun, rotation: [65, 127, 0], components: [Light]}
              - name: Ground
                components:
                  - MeshRenderer:
                      mesh: {Mesh: {parts: [{shape: Quad, size: 40, position: [0, -0.1, 0], color: "#EFE6D3"}]}})");
    }

    /// Every layer's types, for a game drawn off the screen.
    static void RegisterAll(Engine::TypeRegistry& types) {
        Core::RegisterTypes(types);
        Shell::RegisterTypes(types);
        Presentation::RegisterTypes(types);
        Puzzle::RegisterTypes(types);
    }
};
