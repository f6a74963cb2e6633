#pragma once

#include <string_view>

#include "engine/scene/RectTransform.h"
#include "support/TestGame.h"

/// A game with one overlay canvas of 1080 x 1920 units, two to a pixel, for working controls by pointer.
class TestCanvas : public TestGame {
public:
    TestCanvas();

    /// Puts a template written on the spot on the canvas, and steps a frame.
    Engine::Ref<Engine::SceneObject> Show(std::string_view yaml);

    /// The same, giving the first T in it.
    template <class T>
    Engine::Ref<T> Show(std::string_view yaml) {
        return Show(yaml)->GetComponentInChildren<T>();
    }

    /// The screen point of a place in canvas units from the middle of the canvas.
    Engine::Vector2 At(float x, float y) const;

private:
    Engine::Ref<Engine::SceneObject> canvas;
};
