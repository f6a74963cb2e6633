#pragma once

#include <string_view>

#include "engine/ui/ScreenSpace.h"
#include "presentation/PresentationGame.h"

/// A game of the presentation kit with one overlay canvas of 1080 x 1920 units, two to a pixel of the
/// 540 x 960 screen, its middle at the screen's middle.
class WidgetCanvas : public PresentationGame {
public:
    WidgetCanvas() : canvas(Spawn("{rect: stretch, components: [Canvas, CanvasScaler, GraphicRaycaster]}")) {}

    /// Puts a template written on the spot on the canvas, and steps a frame.
    Engine::Ref<Engine::SceneObject> Show(std::string_view yaml) {
        const Engine::Ref<Engine::SceneObject> object = Spawn(yaml);
        object->SetParent(canvas, Engine::Keep::LocalPlacement);
        Step();
        return object;
    }

    template <class T>
    Engine::Ref<T> Show(std::string_view yaml) {
        return Show(yaml)->GetComponentInChildren<T>(Engine::Search::IncludeInactive);
    }

    /// The screen point of a place in canvas units from the middle of the canvas.
    Engine::Vector2 At(float x, float y) const {
        return Engine::ScreenSpace::FromLocal(canvas->GetRectTransform(), {x, y});
    }

private:
    Engine::Ref<Engine::SceneObject> canvas;
};
