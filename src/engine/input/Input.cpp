/*
 * Queues the host's input and hands it to the game frame by frame. Post only appends to the queue;
 * BeginFrame applies queued events to the held state and keeps those that bring news as this
 * frame's list. The queries read that result, so a posted event shows nowhere until BeginFrame has
 * taken it.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "engine/base/Static.h"

namespace Engine::Input {
namespace {

using Kind = InputEvent::Kind;

struct State {
    std::deque<InputEvent> posted;
    std::vector<InputEvent> thisFrame;
    Vector2 pointerPosition;
    bool isPointerHeld = false;
    std::set<Key> heldKeys;
    bool isMultiTouchEnabled = true;
    bool isTyping = false;
};

Static<State> state;

// Both kind and key must match, so the pointer queries rely on pointer events being posted with
// Key::None.
bool Happened(Kind kind, Key key = Key::None) {
    return std::ranges::any_of(state->thisFrame,
                               [=](const auto& event) { return event.kind == kind && event.key == key; });
}

/// False for an event that says nothing new, such as the release of a pointer that is not down.
bool Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown:
        case Kind::PointerUp:
            state->pointerPosition = event.position;
            // The exchange yields the old state: a second PointerDown while held compares true
            // with true and is dropped, though its position has been taken.
            return std::exchange(state->isPointerHeld, event.kind == Kind::PointerDown) !=
                   (event.kind == Kind::PointerDown);
        case Kind::PointerMove:
            state->pointerPosition = event.position;
            return true;
        case Kind::KeyDown:
            state->heldKeys.insert(event.key);
            return true;
        case Kind::KeyUp:
            return state->heldKeys.erase(event.key) > 0;
        // A scroll's position is the wheel's turn, so it must not overwrite the pointer's.
        case Kind::Scroll:
        case Kind::Text:
            return true;
    }
    return false;
}

}  // namespace

Vector2 PointerPosition() {
    return state->pointerPosition;
}

bool IsPointerHeld() {
    return state->isPointerHeld;
}

bool WasPointerPressed() {
    return Happened(Kind::PointerDown);
}

bool WasPointerReleased() {
    return Happened(Kind::PointerUp);
}

bool IsKeyHeld(Key key) {
    return state->heldKeys.contains(key);
}

std::span<const InputEvent> Events() {
    // The span views the frame's own list, so it is good only until the next BeginFrame.
    return state->thisFrame;
}

bool IsMultiTouchEnabled() {
    return state->isMultiTouchEnabled;
}

void SetMultiTouchEnabled(bool value) {
    state->isMultiTouchEnabled = value;
}

bool IsTyping() {
    return state->isTyping;
}

void SetTyping(bool value) {
    state->isTyping = value;
}

void Post(InputEvent event) {
    state->posted.push_back(std::move(event));
}

void BeginFrame() {
    // Cleared before the loop, whose condition would otherwise find last frame's release and take
    // nothing. Down, Up, Down gives this frame the first two and leaves the last for the next.
    state->thisFrame.clear();

    // A release ends the frame's input, so that it is seen where it happened and before any later press.
    while (!state->posted.empty() && !WasPointerReleased()) {
        if (Apply(state->posted.front())) {
            state->thisFrame.push_back(std::move(state->posted.front()));
        }
        state->posted.pop_front();
    }
}

}  // namespace Engine::Input
