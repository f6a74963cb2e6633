#pragma once

#include <memory>
#include <optional>

#include "engine/base/Vector.h"

struct SDL_Window;

namespace Engine {

/// The game's window, with its OpenGL ES 3 context current. It starts hidden.
class Window {
public:
    /// Without a size it takes one that suits the display. Throws, with one line that tells the player what
    /// to do, when there is no display or no OpenGL ES 3.
    explicit Window(std::optional<Vector2Int> size);

    void Show();
    /// Shows what was drawn.
    void Present();

    /// In the units that the mouse moves in.
    Vector2Int Size() const;
    Vector2Int PixelSize() const;
    /// Frames a second, or 0 when unknown.
    int DisplayRate() const;

    void SetVerticalSync(bool value);
    /// Whether keys give text, and an on-screen keyboard is up.
    void SetTyping(bool value);

private:
    /// SDL's hold on the display.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::optional<bool> isVerticalSync;
};

}  // namespace Engine
