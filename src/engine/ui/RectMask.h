#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Clips what is under its object, for drawing and for the pointer, to its rectangle as that stands upright
/// on the screen.
class RectMask : public Component {
public:
    static void Describe(Type<RectMask>& type);

    /// Left, bottom, right, top, taken off the rectangle.
    Vector4 GetPadding() const { return padding; }
    void SetPadding(Vector4 value) { padding = value; }

protected:
    void OnWake() override;

private:
    Vector4 padding;
};

}  // namespace Engine
