/*
 * Runs the game in one SDL window with a single-threaded loop. Each pass of Run either plays a
 * frame or, while the application is paused, rests; both drain SDL's events, which set the focus,
 * minimised, repaint and quit flags. UpdatePause turns the first two into the application's pause,
 * and that choice steers the next pass. Drawing ends in Present, which hands over the GL picture
 * before the window shows it.
 */
#include "host/window/WindowedGame.h"

#include <SDL.h>

#include "host/gl/GlGraphics.h"
#include "host/network/CurlHttpClient.h"
#include "host/sound/SdlSoundDevice.h"
#include "host/system/SdlRumble.h"
#include "host/system/SystemClock.h"
#include "host/system/SystemDevice.h"

namespace Engine {
namespace {

/// SDL's own wait for events would spin while a controller is open, and can sleep through a signal.
constexpr Uint32 restMilliseconds = 100;

}  // namespace

// Members are built in the order of their declaration, and this relies on it: the window makes the
// GL context current before GlGraphics exists, and OnThisMachine reads window, graphics and
// rumble, so the application follows them. On destruction the application goes first.
WindowedGame::WindowedGame(LaunchSettings settings, std::optional<Vector2Int> windowSize)
    : window(windowSize),
      graphics(std::make_shared<GlGraphics>()),
      rumble(std::make_shared<SdlRumble>()),
      application(OnThisMachine(std::move(settings))) {}

void WindowedGame::Run() {
    window.Show();
    FitToWindow();
    pacer.Restart();

    while (!isQuitting) {
        // A quit seen in PlayFrame still lets that frame finish, as the flag is tested only here.
        application.IsPaused() ? Rest() : PlayFrame();
    }
}

LaunchSettings WindowedGame::OnThisMachine(LaunchSettings settings) const {
    settings.host.clock = std::make_shared<SystemClock>();
    settings.host.device = std::make_shared<SystemDevice>();
    settings.host.graphics = graphics;
    settings.host.sound = std::make_shared<SdlSoundDevice>();
    settings.host.haptics = rumble;
    settings.host.http = std::make_shared<CurlHttpClient>();
    // The same sum as in FitToWindow, so the game launches at the size it will run at.
    settings.screenSize = PlayArea::Within(window.PixelSize()).size;
    return settings;
}

void WindowedGame::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            // SDL makes this of SIGINT and SIGTERM too.
            isQuitting = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            HandleWindowEvent(event.window);
        } else if (!application.IsPaused()) {
            // While paused, input events are dropped, and the press that ends a pause is not
            // passed on either.
            input.Translate(event);
        } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
            // Where no window manager gives the focus back, a press is the only way to carry on.
            hasLostFocus = false;
            UpdatePause();
        }
    }
}

void WindowedGame::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Both cases share this line: a gain clears the flag, a loss sets it.
            hasLostFocus = event.event == SDL_WINDOWEVENT_FOCUS_LOST;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            isMinimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            isMinimised = false;
            needsRepaint = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            FitToWindow();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            needsRepaint = true;
            break;
        default:
            break;
    }
    UpdatePause();
}

void WindowedGame::UpdatePause() {
    const bool isPaused = hasLostFocus || isMinimised;
    if (isPaused) {
        // Releases that arrive during the pause are never translated, so a held key would
        // otherwise stay down.
        input.ReleaseAll();
    }
    application.SetFocused(!hasLostFocus);
    application.SetPaused(isPaused);
}

void WindowedGame::FitToWindow() {
    const PlayArea area = PlayArea::Within(window.PixelSize());
    Screen::SetSize(area.size);
    input.SetWindow(window.Size(), window.PixelSize());
    needsRepaint = true;
}

void WindowedGame::PlayFrame() {
    const Screen::Pacing pacing = Screen::GetPacing();
    window.SetVerticalSync(pacing.isVerticalSync);
    window.SetTyping(Input::IsTyping());

    // Input is taken after the wait, so that it is as fresh as can be.
    const float seconds = pacer.WaitForFrame(FramePacer::FramePeriod(pacing, window.DisplayRate()));
    TakeEvents();
    // The events just taken may have paused the game; the next pass then rests.
    if (application.IsPaused()) {
        return;
    }

    rumble->Advance(seconds);
    application.Step(seconds);
    Present();
    needsRepaint = false;
}

void WindowedGame::Rest() {
    // The minimised test comes first, so a wanted repaint is kept until the window is back.
    if (!isMinimised && std::exchange(needsRepaint, false)) {
        application.Draw();
        Present();
    }

    SDL_Delay(restMilliseconds);
    TakeEvents();
    pacer.Restart();
}

void WindowedGame::Present() {
    // Shifts the picture right by the play area's left margin, measured afresh in case the window
    // changed.
    graphics->Present({PlayArea::Within(window.PixelSize()).left, 0});
    window.Present();
}

}  // namespace Engine
