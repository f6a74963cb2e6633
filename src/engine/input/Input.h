#pragma once

#include <span>
#include <string>

#include "engine/base/Vector.h"

namespace Engine {

// clang-format off
enum class Key {
    None, Backspace, Delete, Return, Escape, Tab, Space, Backslash, Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// Something that the player did.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp, Text };

    Kind kind;
    Vector2 position;  ///< Of the pointer, in screen pixels; for Scroll, the wheel's turn in notches.
    Key key = Key::None;
    std::string text;
};

/// The primary pointer (the mouse or the first finger) and the keyboard, as of this frame.
namespace Input {

Vector2 PointerPosition();
bool IsPointerHeld();
/// A press and its release can both fall in one frame.
bool WasPointerPressed();
bool WasPointerReleased();

bool IsKeyHeld(Key key);

/// All that happened, in order.
std::span<const InputEvent> Events();

/// With it off, a second finger is ignored; with it on, it takes over as the pointer when the first is
/// lifted.
bool IsMultiTouchEnabled();
void SetMultiTouchEnabled(bool value);

/// Whether a text field wants what is typed; a phone shows its keyboard meanwhile.
bool IsTyping();
void SetTyping(bool value);

/// For the host: the game sees the event in the next frame. A press that follows a release waits one frame
/// more, so that no frame holds them in that order.
void Post(InputEvent event);

/// For the application's frame.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
