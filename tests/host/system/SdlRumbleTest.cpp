/*
 * Attaches a virtual SDL controller whose rumble callback stores the motor strengths, then plays a
 * two-step pattern and compares the stored values as time advances. The rumble is opened once
 * without a controller and again after one is attached, because support is judged on what is there
 * when it opens.
 */
#include "host/system/SdlRumble.h"

#include <string>

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/Vector.h"

using namespace Engine;

namespace {

constexpr Uint16 testVendor = 0x1209;
constexpr Uint16 testProduct = 0x7A51;

}  // namespace

TEST(SdlRumble, DrivesAControllersMotorsStepByStep) {
    // Only the test's own controller is seen, so that a gamepad on the desk does not take the rumble.
    const std::string onlyOurs = fmt::format("0x{:04x}/0x{:04x}", testVendor, testProduct);
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, onlyOurs.c_str());
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    ASSERT_EQ(SDL_NumJoysticks(), 0) << "a controller other than the test's own is in sight";

    Vector2Int motors;
    SDL_VirtualJoystickDesc controller{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                       .vendor_id = testVendor,
                                       .product_id = testProduct,
                                       .userdata = &motors};
    // SDL takes a plain function pointer, so the lambda captures nothing and reaches the motors
    // through userdata. Returning 0 reports success.
    controller.Rumble = [](void* target, Uint16 heavy, Uint16 light) {
        *static_cast<Vector2Int*>(target) = {heavy, light};
        return 0;
    };

    SdlRumble rumble;
    rumble.SetOpen(true);
    EXPECT_FALSE(rumble.IsSupported());
    rumble.SetOpen(false);
    SDL_JoystickAttachVirtualEx(&controller);
    rumble.SetOpen(true);
    EXPECT_TRUE(rumble.IsSupported());

    // Two steps of 10 each, the first on the heavy motor and the second on the light one. Time 6
    // falls in the first, 12 in the second and 22 after the end.
    rumble.Play({"Two", {{10, 1, 0}, {10, 1, 1}}});
    rumble.Advance(6);
    EXPECT_EQ(motors, Vector2Int(65'535, 0));
    rumble.Advance(6);
    // The new level reaches the motor without another Advance: 0.2 * 65,535 = 13,107.
    rumble.SetLevel(0.2f);
    EXPECT_EQ(motors, Vector2Int(0, 13'107));
    rumble.Advance(10);
    EXPECT_EQ(motors, Vector2Int(0, 0));

    rumble.SetOpen(false);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    SDL_ResetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT);
}
