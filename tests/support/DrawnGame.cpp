/*
 * Runs a TestGame on offscreen graphics and turns its frames into bitmaps that Shows can check
 * pixel by pixel. Look steps and then draws explicitly, because the constructor turns rendering
 * off for ordinary steps.
 */
#include "support/DrawnGame.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/render/Rendering.h"

using namespace Engine;

DrawnGame::DrawnGame(Vector2Int screenSize, std::function<void(TypeRegistry&)> registerTypes)
    : TestGame(std::move(registerTypes)) {
    Settings().host.graphics = graphics;
    Settings().screenSize = screenSize;
    // The base constructor has already launched once, before the graphics member existed, so the
    // game starts again with it.
    Relaunch();
    Rendering::SetEnabled(false);
}

Bitmap DrawnGame::Look() {
    Step();
    Application::Draw();

    if (const char* folder = std::getenv("CARROWIND_SCREENSHOTS")) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        graphics->SavePng(
            fmt::format("{}/{}.{}-{}.png", folder, test.test_suite_name(), test.name(), ++lookCount));
    }
    return graphics->ReadPixels();
}

testing::AssertionResult Shows(const Bitmap& picture, Vector2Int pixel, std::string_view color,
                               int tolerance) {
    const auto seen = PackColor(picture.At(pixel));
    const auto wanted = PackColor(Color::FromHex(color).value());

    bool isSame = true;
    // A channel passes at exactly the tolerance: with 3, a wanted 80 (128) accepts 125 to 131.
    for (int channel = 0; channel < 3; ++channel) {
        isSame = isSame && std::abs(seen[channel] - wanted[channel]) <= tolerance;
    }
    return testing::AssertionResult(isSame)
           << fmt::format("({}, {}) is #{:02X}{:02X}{:02X}, against {}", pixel.x, pixel.y, seen[0], seen[1],
                          seen[2], color);
}
