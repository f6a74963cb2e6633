#pragma once

#include <memory>
#include <optional>

#include "engine/application/Application.h"
#include "host/window/FramePacer.h"
#include "host/window/InputTranslator.h"
#include "host/window/Window.h"

struct SDL_WindowEvent;

namespace Engine {

class GlGraphics;
class SdlRumble;

/// The game on this machine: its window, its devices and its main loop. The game is paused while the window
/// is minimised or has lost the focus, and it pauses and quits when this goes.
class WindowedGame {
public:
    /// Opens the window and launches, with its own host and screen size. Throws when either fails.
    WindowedGame(LaunchSettings settings, std::optional<Vector2Int> windowSize);

    /// Returns when the window is closed, or at SIGINT or SIGTERM.
    void Run();

private:
    LaunchSettings OnThisMachine(LaunchSettings settings) const;
    void TakeEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdatePause();
    void FitToWindow();
    void PlayFrame();
    void Rest();
    void Present();

    Window window;
    std::shared_ptr<GlGraphics> graphics;
    std::shared_ptr<SdlRumble> rumble;
    Application application;
    InputTranslator input;
    FramePacer pacer;

    bool isQuitting = false;
    /// Not the same as having none: without a window manager the focus may never come.
    bool hasLostFocus = false;
    bool isMinimised = false;
    bool needsRepaint = false;
};

}  // namespace Engine
