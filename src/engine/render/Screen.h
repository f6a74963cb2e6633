#pragma once

#include "engine/base/Vector.h"

/// The surface that the game is shown on. Screen points are pixels from its bottom left corner.
namespace Engine::Screen {

inline constexpr Vector2Int defaultSize{540, 960};

/// At least 1 x 1.
Vector2Int Size();
/// For the host, between frames.
void SetSize(Vector2Int pixels);

/// How the game would like its frames paced. The host follows it as far as it can.
struct Pacing {
    bool isVerticalSync = true;
    int targetFrameRate = 0;  ///< Without vertical sync; 0 is the display's own rate.
};

Pacing GetPacing();
void SetPacing(Pacing pacing);

}  // namespace Engine::Screen
