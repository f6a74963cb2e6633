#pragma once

#include <filesystem>

#include "host/gl/GlGraphics.h"

struct SDL_Window;

namespace Engine {

/// A GL ES 3.0 context that needs no display, current for as long as it lives. One at a time.
class OffscreenContext {
public:
    /// Throws std::runtime_error, saying what to install, when the machine cannot give one.
    OffscreenContext();
    ~OffscreenContext();

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void Close();

    bool hasVideo = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

/// The real renderer with no window, for tests and tools.
class OffscreenGraphics : private OffscreenContext, public GlGraphics {
public:
    using GlGraphics::GlGraphics;

    /// Of the last frame. Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

}  // namespace Engine
