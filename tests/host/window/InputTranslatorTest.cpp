/*
 * Sends hand-made SDL mouse, finger and key events through the translator and compares the input
 * events that come out as short strings. The translator keeps the window's geometry and what is
 * held down, while its output goes to the static Input queue, which Seen empties. Expected
 * positions are in pixels from the lower left corner of the screen between the side bars.
 */
#include "host/window/InputTranslator.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/base/Enum.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// A high-density window of 1000 x 1600 pixels, whose side bars are 50 wide.
class InputTranslatorTest : public testing::Test {
protected:
    InputTranslatorTest() { translator.SetWindow({500, 800}, {1000, 1600}); }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        // SDL_Event is a union whose members all begin with the type, so filling in one member
        // also sets the type that the translator reads.
        translator.Translate({.button = {.type = type, .button = button, .x = x, .y = y}});
    }

    void Finger(Uint32 type, int finger, float x) {
        translator.Translate({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.25f}});
    }

    static std::vector<std::string> Seen() {
        std::vector<std::string> seen;
        // Events may be spread over several frames, so frames are begun until one has none. This
        // also leaves the queue empty for the next call.
        for (Input::BeginFrame(); !Input::Events().empty(); Input::BeginFrame()) {
            for (const InputEvent& event : Input::Events()) {
                const std::string place = fmt::format("{} {}", event.position.x, event.position.y);
                seen.push_back(NameOf(event.kind) + " " +
                               (event.key == Key::None ? place : NameOf(event.key)));
            }
        }
        return seen;
    }

    InputTranslator translator;
};

TEST_F(InputTranslatorTest, TheLeftButtonPressesOnTheScreenButNotInASideBar) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 100);
    Mouse(SDL_MOUSEBUTTONUP, 10, 100);
    Mouse(SDL_MOUSEBUTTONDOWN, 200, 100, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    Mouse(SDL_MOUSEBUTTONUP, 10, 100);
    // Positions are taken at the middle of a window point: x = 100.5 * 2 - 50 = 151 and y = 1600 -
    // 100.5 * 2 = 1399. A release is reported even over a side bar, where x = 10.5 * 2 - 50 = -29.
    EXPECT_THAT(Seen(), ElementsAre("PointerDown 151 1399", "PointerUp -29 1399"));
}

TEST_F(InputTranslatorTest, ASecondFingerTakesOverOnlyWithMultiTouch) {
    const auto twoFingers = [this] {
        Finger(SDL_FINGERDOWN, 1, 0.25f);
        Finger(SDL_FINGERDOWN, 2, 0.5f);
        Finger(SDL_FINGERMOTION, 2, 0.75f);
        Finger(SDL_FINGERUP, 1, 0.25f);
        Finger(SDL_FINGERUP, 2, 0.75f);
        return Seen();
    };

    // Finger 1 is at 0.25 * 1000 - 50 = 200. When it lifts, the pointer goes up there and comes
    // down at finger 2's latest place, 0.75 * 1000 - 50 = 700.
    EXPECT_THAT(twoFingers(), ElementsAre("PointerDown 200 1200", "PointerUp 200 1200",
                                          "PointerDown 700 1200", "PointerUp 700 1200"));
    Input::SetMultiTouchEnabled(false);
    EXPECT_THAT(twoFingers(), ElementsAre("PointerDown 200 1200", "PointerUp 200 1200"));
}

TEST_F(InputTranslatorTest, LettingGoReleasesThePointerOnceAndEveryKey) {
    Finger(SDL_FINGERDOWN, 1, 0.25f);
    Finger(SDL_FINGERDOWN, 2, 0.5f);
    translator.Translate({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_r}}});
    translator.ReleaseAll();
    // Finger 2 is still down but must not take over here, or a second PointerDown would appear.
    EXPECT_THAT(Seen(), ElementsAre("PointerDown 200 1200", "KeyDown R", "PointerUp 200 1200", "KeyUp R"));
}

}  // namespace
