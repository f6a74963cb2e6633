/*
 * Turns SDL events into posts to Input, merging mouse and fingers into a single pointer. Press,
 * Move and Lift keep the list of contacts, whose points stay in window pixels until PostPointer
 * converts them to the game's screen. SetWindow supplies the scales for that, so it has to come
 * before the first event and after each change of size. ReleaseAll empties the contacts and held
 * keys through the same paths as real releases.
 */
#include "host/window/InputTranslator.h"

#include <algorithm>
#include <limits>
#include <map>

#include <SDL.h>

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

// The mouse shares the contact list with the fingers, so it needs an id set apart from theirs.
constexpr std::int64_t mouseId = std::numeric_limits<std::int64_t>::min();

Key KeyOf(SDL_Keycode code) {
    static const std::map<SDL_Keycode, Key> named = {
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::Return},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_TAB, Key::Tab},
        {SDLK_SPACE, Key::Space},
        {SDLK_BACKSLASH, Key::Backslash},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
    };

    if (code >= SDLK_a && code <= SDLK_z) {
        // Needs Key::A to Key::Z to be consecutive, as SDL's letter codes are: SDLK_c becomes
        // Key::A + 2.
        return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
    }
    return named.contains(code) ? named.at(code) : Key::None;
}

}  // namespace

void InputTranslator::SetWindow(Vector2Int units, Vector2Int pixels) {
    windowPixels = pixels;
    // A window 800 units and 1600 pixels wide gives 2. The lower bound of 1 avoids dividing by
    // zero.
    pixelsPerUnit = windowPixels / Vector2(glm::max(units, 1));
    area = PlayArea::Within(pixels);
}

void InputTranslator::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Contact mouse = MouseAt(event.button.x, event.button.y);
                event.type == SDL_MOUSEBUTTONDOWN ? Press(mouse) : Lift(mouse);
            }
            break;
        case SDL_MOUSEMOTION:
            Move(MouseAt(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::Post({Kind::Scroll, {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_FINGERDOWN:
            Press(FingerOf(event));
            break;
        case SDL_FINGERMOTION:
            Move(FingerOf(event));
            break;
        case SDL_FINGERUP:
            Lift(FingerOf(event));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and each repeat is posted as
            // another KeyDown.
            PostKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::Post({.kind = Kind::Text, .text = event.text.text});
            break;
        default:
            break;
    }
}

void InputTranslator::ReleaseAll() {
    while (!contacts.empty()) {
        // Newest first, so the pointer is lifted last and goes up once. From the front, each Lift
        // would hand the pointer to the next finger and post a new press.
        Lift(contacts.back());
    }
    while (!heldKeys.empty()) {
        // PostKey erases the key from heldKeys, which is what ends this loop.
        PostKey(*heldKeys.begin(), false);
    }
}

InputTranslator::Contact InputTranslator::MouseAt(int x, int y) const {
    // Aims at the middle of the unit: at 2 pixels per unit, x = 10 becomes pixel 21.
    return {mouseId, (Vector2(x, y) + 0.5f) * pixelsPerUnit};
}

InputTranslator::Contact InputTranslator::FingerOf(const SDL_Event& event) const {
    // SDL gives finger positions as fractions of the window, so 0.5 in a window 1000 pixels wide
    // is 500.
    return {event.tfinger.fingerId, Vector2(event.tfinger.x, event.tfinger.y) * windowPixels};
}

void InputTranslator::Press(Contact contact) {
    const bool isKnown = std::ranges::count(contacts, contact.id, &Contact::id) > 0;
    // A press in a side bar never becomes a contact, so its later moves and release do not act as
    // the pointer's. A drag that begins inside may still leave the play area.
    if (isKnown || area.IsInSideBar(contact.point) || (!contacts.empty() && !Input::IsMultiTouchEnabled())) {
        return;
    }

    contacts.push_back(contact);
    if (contacts.size() == 1) {
        PostPointer(Kind::PointerDown, contact.point);
    }
}

void InputTranslator::Move(Contact contact) {
    if (const auto known = std::ranges::find(contacts, contact.id, &Contact::id); known != contacts.end()) {
        // Also kept for fingers that are not the pointer, as Lift may later press at this point.
        known->point = contact.point;
    }
    // With nothing pressed, the mouse still moves the pointer. While a finger holds it, mouse
    // moves are not posted.
    if (contact.id == (contacts.empty() ? mouseId : contacts.front().id)) {
        PostPointer(Kind::PointerMove, contact.point);
    }
}

void InputTranslator::Lift(Contact contact) {
    // Must be worked out before the erase, which may change who is first.
    const bool wasPointer = !contacts.empty() && contacts.front().id == contact.id;
    std::erase_if(contacts, [&](const Contact& other) { return other.id == contact.id; });
    if (!wasPointer) {
        return;
    }

    PostPointer(Kind::PointerUp, contact.point);
    // The next oldest contact takes over: the game sees a release, then a new press where that
    // finger is now.
    if (!contacts.empty()) {
        PostPointer(Kind::PointerDown, contacts.front().point);
    }
}

void InputTranslator::PostPointer(Kind kind, Vector2 point) const {
    Input::Post({kind, area.ToScreen(point)});
}

void InputTranslator::PostKey(Key key, bool isDown) {
    // Unmapped keys are neither posted nor remembered.
    if (key == Key::None) {
        return;
    }

    if (isDown) {
        heldKeys.insert(key);
    } else {
        heldKeys.erase(key);
    }
    Input::Post({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key});
}

}  // namespace Engine
