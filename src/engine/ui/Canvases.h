#pragma once

#include <span>

#include "engine/render/CanvasDrawList.h"

namespace Engine {
class Canvas;
class Graphic;
}  // namespace Engine

/// All the canvases of the loaded scenes together.
namespace Engine::Canvases {

/// Fits the canvases to the screen and runs pending layout. The frame does so before drawing; call it to read
/// final sizes and positions earlier.
void ForceUpdate();

/// What there is to draw, back to front, with no empty list. Valid until the next call.
std::span<const CanvasDrawList> BuildDrawLists();

/// The graphics that would take the pointer at a screen point, topmost first. Being transparent does not
/// keep a graphic from it.
std::vector<Ref<Graphic>> RaycastAll(Vector2 screenPoint);
/// The topmost of them, or none.
Ref<Graphic> Raycast(Vector2 screenPoint);

/// Whether the camera that draws shows its world over this canvas, which is then neither drawn nor hit.
bool IsCovered(const Canvas& canvas);

/// For Canvas, when it wakes.
void Add(Ref<Canvas> canvas);

}  // namespace Engine::Canvases
