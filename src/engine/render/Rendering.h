#pragma once

#include <memory>
#include <span>

#include "engine/render/Graphics.h"

namespace Engine {
struct CanvasDrawList;
}

/// The application's link to its graphics back end.
namespace Engine::Rendering {

/// Whether each frame is drawn: true while there is a back end and drawing has not been switched off.
bool IsEnabled();
/// Frames that are not drawn play just the same. Application::Draw draws either way.
void SetEnabled(bool value);

/// Of the frame drawn last.
RenderStats LastStats();

// For the application.
void Use(std::shared_ptr<IGraphics> graphics);
/// Does nothing without a back end.
void Draw(std::span<const CanvasDrawList> canvases);

}  // namespace Engine::Rendering
