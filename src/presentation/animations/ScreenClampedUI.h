#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

/// Keeps an element of a canvas on the screen: after every other update of the frame it goes back to the
/// local position that it woke at, and then its pivot is held within the sides that are switched on. A
/// plain transform is only put back.
class ScreenClampedUI : public Engine::Component {
public:
    static void Describe(Engine::Type<ScreenClampedUI>& type);

protected:
    void OnWake() override;

private:
    void OnLateFrame() override;
    /// The screen point, in pixels, held within the sides that are switched on.
    Engine::Vector2 Clamp(Engine::Vector2 point) const;

    bool clampTop = false;
    bool clampBottom = false;
    bool clampLeft = false;
    bool clampRight = false;
    Engine::Vector3 localPos{0};
};
