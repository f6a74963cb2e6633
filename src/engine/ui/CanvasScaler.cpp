/*
 * Turns a screen size into pixels per canvas unit, and refits the canvas beside it each time the
 * component is enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/content/Type.h"
#include "engine/ui/Canvas.h"

namespace Engine {

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("referenceSize", &CanvasScaler::referenceSize);
    type.Field("mode", &CanvasScaler::mode);
    type.Field("match", &CanvasScaler::match);
    type.Check(&CanvasScaler::CheckReferenceSize);
}

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
    // With a reference of 1080 x 1920, a 1080 x 960 screen has ratios 1 and 0.5: Expand gives 0.5,
    // an even match about 0.71.
    const Vector2 ratio = screenSize / referenceSize;
    if (mode == Mode::Expand) {
        return std::min(ratio.x, ratio.y);
    }
    // Geometric, so that twice the width and half the height cancel out at an even match.
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::OnEnable() {
    if (const auto canvas = GetComponent<Canvas>()) {
        canvas->Fit();
    }
}

void CanvasScaler::CheckReferenceSize() const {
    // Negated so that NaN fails too; ScaleFactorFor divides by both.
    if (!(referenceSize.x > 0 && referenceSize.y > 0)) {
        throw InvalidField("referenceSize", "must be above zero");
    }
}

}  // namespace Engine
