#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/input/Input.h"
#include "host/window/PlayArea.h"

union SDL_Event;

namespace Engine {

/// Posts what the mouse, the fingers and the keyboard do as the game's input.
class InputTranslator {
public:
    /// On a high-density display the mouse moves in units of more than one pixel.
    void SetWindow(Vector2Int units, Vector2Int pixels);

    /// Ignores an event that is no input.
    void Translate(const SDL_Event& event);
    /// Lets go of the pointer and the keys, whose real releases will go to another window.
    void ReleaseAll();

private:
    /// A finger on the glass, or the mouse with its button down.
    struct Contact {
        std::int64_t id;
        Vector2 point;  ///< In window pixels.
    };

    Contact MouseAt(int x, int y) const;
    Contact FingerOf(const SDL_Event& event) const;
    void Press(Contact contact);
    void Move(Contact contact);
    void Lift(Contact contact);
    void PostPointer(InputEvent::Kind kind, Vector2 point) const;
    void PostKey(Key key, bool isDown);

    Vector2 windowPixels;
    Vector2 pixelsPerUnit{1};
    PlayArea area;
    std::vector<Contact> contacts;  ///< Oldest first. The first is the pointer.
    std::set<Key> heldKeys;
};

}  // namespace Engine
