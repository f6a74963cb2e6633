/*
 * Starts SDL's video, opens a window with an OpenGL ES 3 context, and wraps the SDL calls made on
 * that window. Video sets its hints before it starts SDL, because the choice of driver depends on
 * them. The window is created hidden and appears with Show. Failing to get a display or a context
 * throws a message meant for the player.
 */
#include "host/window/Window.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/base/BuildSettings.h"
#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "host/gl/GlDriver.h"

namespace Engine {
namespace {

/// SDL falls back on these, and may be asked for them. They draw to nowhere.
bool IsInvisibleDriver(std::string_view name) {
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

// With 1080 usable pixels of height, the result lies between 720 and 972 high, whatever the
// default size is.
Vector2Int SizeForDisplay() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return Screen::defaultSize;
    }

    // Larger on a very fine display, and with room for the title bar on a small one.
    const int height = std::min(std::max(Screen::defaultSize.y, room.h * 2 / 3), room.h * 9 / 10);
    // Multiplies before dividing, since the ratio alone would be cut to a whole number.
    return {height * Screen::defaultSize.x / Screen::defaultSize.y, height};
}

SDL_Window* CreateGlWindow(Vector2Int size) {
    // These attributes must be set before the window is created, because SDL chooses its pixel
    // format from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // Hidden, so that no window flashes up if the context then fails. Null on failure, which the
    // constructor checks for.
    return SDL_CreateWindow(
        std::string(BuildSettings::ProductName()).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

}  // namespace

Window::Video::Video() {
    // Wayland is tried only where it runs, since its library complains aloud.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    // Otherwise SDL would also report each finger as a mouse, and InputTranslator would see two
    // contacts for one touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Keeps SDL from asking the window manager to switch off desktop compositing.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL 2 holds the screensaver back unless told otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");

    // The driver's name is null when the start failed, so it is looked at only after success.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        // The destructor does not run for a constructor that throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error(
            "There is no display to open a window on: start the game from a desktop, with "
            "DISPLAY or WAYLAND_DISPLAY set and SDL_VIDEODRIVER unset");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(std::optional<Vector2Int> size)
    : window(CreateGlWindow(size ? *size : SizeForDisplay()), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    // A window that could not be created also leaves the context null, so this one test covers
    // both failures.
    if (!context) {
        // The driver that refused may have left memory behind: keep it, so that leak reports stay ours.
        GlDriver::KeepLoaded();
        throw std::runtime_error(
            "The game needs OpenGL ES 3: install your graphics driver or libgl1-mesa-dri (" +
            ReplaceAll(Trim(SDL_GetError()), "\n", " ") + ")");
    }
}

void Window::Show() {
    SDL_ShowWindow(window.get());
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

Vector2Int Window::Size() const {
    // In window units, which on a high-density display are larger than the pixels of PixelSize.
    // InputTranslator::SetWindow needs both.
    Vector2Int size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return size;
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

int Window::DisplayRate() const {
    SDL_DisplayMode mode;
    // Asks for the display that the window is on now, so the answer can change when it is moved.
    // Zero means unknown, as FramePacer expects.
    return SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 ? mode.refresh_rate
                                                                                          : 0;
}

void Window::SetVerticalSync(bool value) {
    // Calls the driver only when the setting changes, so this may be called every frame.
    if (std::exchange(isVerticalSync, value) != value) {
        SDL_GL_SetSwapInterval(value ? 1 : 0);
    }
}

void Window::SetTyping(bool value) {
    // Asks SDL for the present state instead of keeping a flag, as SDL may have turned text input
    // on by itself when video started.
    if (value != static_cast<bool>(SDL_IsTextInputActive())) {
        value ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

}  // namespace Engine
