#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Beside a root canvas: scales it with the screen, so that it can be laid out for one reference size.
class CanvasScaler : public Component {
public:
    enum class Mode {
        Expand,  ///< The whole reference size always fits; the canvas grows along the other axis.
        Match,   ///< The canvas keeps the reference's width (`match` 0), its height (1) or a blend.
    };

    static void Describe(Type<CanvasScaler>& type);

    /// Pixels to one canvas unit on a screen of that size.
    float ScaleFactorFor(Vector2 screenSize) const;

protected:
    void OnEnable() override;

private:
    void CheckReferenceSize() const;

    Vector2 referenceSize{1080, 1920};
    Mode mode = Mode::Expand;
    float match = 1;
};

}  // namespace Engine
