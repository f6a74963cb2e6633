#include "engine/ui/Canvases.h"

#include "engine/base/Static.h"
#include "engine/ui/Canvas.h"

namespace Engine::Canvases {
namespace {

Static<std::vector<Ref<Canvas>>> awake;

}  // namespace

void ForceUpdate() {
    std::erase(*awake, nullptr);
    for (const Ref<Canvas> canvas : std::vector(*awake)) {
        if (canvas) {
            canvas->Fit();
        }
    }
}

void Add(Ref<Canvas> canvas) {
    awake->push_back(canvas);
}

}  // namespace Engine::Canvases
