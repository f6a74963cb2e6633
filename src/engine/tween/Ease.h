#pragma once

namespace Engine {

/// How a tween's progress is shaped. Stored data knows these by number, so their order is fixed.
enum class Ease {
    Unset,  ///< The default, which is OutQuad.
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // A flash is one sweep to the end value, straight or quadratic. Yoyo loops make it flicker.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
    Instant,  ///< At the end value from the start.
    Custom,   ///< By a curve; the default where there is none.
};

/// The eased progress for a fraction of the time. Exactly 1 from the end on; may overshoot on the way.
float Evaluate(Ease ease, float fraction);

}  // namespace Engine
