#pragma once

#include "engine/object/Ref.h"

namespace Engine {
class Canvas;
}

/// All the canvases of the loaded scenes together.
namespace Engine::Canvases {

/// Fits the canvases to the screen and runs pending layout. The frame does so before drawing; call it to read
/// final sizes and positions earlier.
void ForceUpdate();

/// For Canvas, when it wakes.
void Add(Ref<Canvas> canvas);

}  // namespace Engine::Canvases
