#include "host/system/SdlRumble.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/base/Vector.h"

using namespace Engine;

TEST(SdlRumble, DrivesAControllersMotorsStepByStep) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    if (SDL_NumJoysticks() > 0) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        GTEST_SKIP() << "A real controller is attached";
    }

    Vector2Int motors;
    SDL_VirtualJoystickDesc controller{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION, .userdata = &motors};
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

    rumble.Play({"Two", {{10, 1, 0}, {10, 1, 1}}});
    rumble.Advance(6);
    EXPECT_EQ(motors, Vector2Int(65'535, 0));
    rumble.Advance(6);
    rumble.SetLevel(0.2f);
    EXPECT_EQ(motors, Vector2Int(0, 13'107));
    rumble.Advance(10);
    EXPECT_EQ(motors, Vector2Int(0, 0));

    rumble.SetOpen(false);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}
