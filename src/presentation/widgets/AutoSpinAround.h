#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

/// Turns its object about its own axes by the same angles every frame, however long the frame: a spinner for
/// decoration, which runs faster at a higher frame rate.
class AutoSpinAround : public Engine::Component {
public:
    static void Describe(Engine::Type<AutoSpinAround>& type);

private:
    void OnFrame() override;

    Engine::Vector3 rotateDirection{0, 0, 0.15f};  ///< Degrees a frame, before the speed.
    float speed = 1;
};
