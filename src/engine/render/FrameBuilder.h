#pragma once

#include <span>

#include "engine/render/RenderFrame.h"

namespace Engine {

/// What the enabled cameras see now, with the canvases in their places.
RenderFrame BuildFrame(std::span<const CanvasDrawList> canvases);

}  // namespace Engine
