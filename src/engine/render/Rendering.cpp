/*
 * Holds one back end, a switch and the last frame's figures, and has each drawn frame built from
 * the canvases on its way to that back end.
 */
#include "engine/render/Rendering.h"

#include "engine/base/Static.h"
#include "engine/render/FrameBuilder.h"

namespace Engine::Rendering {
namespace {

struct Output {
    std::shared_ptr<IGraphics> graphics;
    bool isEnabled = true;
    RenderStats stats;
};

Static<Output> output;

}  // namespace

bool IsEnabled() {
    return output->graphics && output->isEnabled;
}

void SetEnabled(bool value) {
    output->isEnabled = value;
}

RenderStats LastStats() {
    return output->stats;
}

void Use(std::shared_ptr<IGraphics> graphics) {
    output->graphics = std::move(graphics);
}

void Draw(std::span<const CanvasDrawList> canvases) {
    // The switch is not looked at here, and without a back end the earlier figures stay.
    if (output->graphics) {
        output->stats = output->graphics->Draw(BuildFrame(canvases));
    }
}

}  // namespace Engine::Rendering
