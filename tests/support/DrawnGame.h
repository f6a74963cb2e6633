#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "host/gl/OffscreenGraphics.h"
#include "support/TestGame.h"

/// A TestGame with the real renderer, off the screen. It steps without drawing, and draws when it is looked
/// at. A test program that uses it links the host layer.
class DrawnGame : public TestGame {
public:
    explicit DrawnGame(Engine::Vector2Int screenSize = {540, 960},
                       std::function<void(Engine::TypeRegistry&)> registerTypes = nullptr);

    /// Steps one frame, so that layout is done, and draws. With CARROWIND_SCREENSHOTS naming a folder, each
    /// picture is also saved there under the test's name.
    Engine::Bitmap Look();

    const std::shared_ptr<Engine::OffscreenGraphics> graphics = std::make_shared<Engine::OffscreenGraphics>();

private:
    int lookCount = 0;
};

/// Whether the pixel has that colour ("#RRGGBB"), each channel to within `tolerance` of 255.
testing::AssertionResult Shows(const Engine::Bitmap& picture, Engine::Vector2Int pixel,
                               std::string_view color, int tolerance = 3);
