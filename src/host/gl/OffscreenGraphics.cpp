/*
 * Opens an OpenGL ES 3.0 context on a hidden SDL window and writes rendered frames to PNG. The
 * context is the first base of OffscreenGraphics, so it exists before the renderer is built and
 * outlives it.
 */
#include "host/gl/OffscreenGraphics.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/PictureFiles.h"

namespace Engine {

OffscreenContext::OffscreenContext() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint is dropped once the driver is chosen, so that it does not govern later video
    // starts.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);

    if (hasVideo) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    context = window ? SDL_GL_CreateContext(window) : nullptr;

    if (!context) {
        // Copied before Close, whose SDL calls may replace the message. A constructor that throws
        // gets no destructor call, so Close has to run here.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error(fmt::format(
            "Cannot draw off the screen with OpenGL ES 3 ({}): install libegl-mesa0 and libgl1-mesa-dri",
            reason));
    }
}

OffscreenContext::~OffscreenContext() {
    Close();
}

void OffscreenContext::Close() {
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    if (hasVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void OffscreenGraphics::SavePng(const std::filesystem::path& file) const {
    PictureFiles::WritePng(file, ReadPixels());
}

}  // namespace Engine
