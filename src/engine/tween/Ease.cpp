/*
 * Turns a fraction of the time into eased progress. Evaluate settles the two ends and the straight
 * eases itself, then splits the ease's number into a family and a form, and Shape mirrors that
 * family's curve to suit. Nothing is stored between calls, but the arithmetic relies on the
 * enumerators from InSine to InOutBounce standing in threes, in the order of the table.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/base/Numbers.h"

namespace Engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Each family is given by its "in" form, from which the other two are mirrored.

float Sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

template <int Exponent>
float Power(float t) {
    return std::pow(t, float{Exponent});
}

float Expo(float t) {
    // The power alone would give 2^-10 at 0, so the start would not be quite 0.
    return t > 0 ? std::exp2(10 * (t - 1)) : 0;
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return Expo(t) * std::cos((t - 1) * 2 * pi / period);
}

float Back(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    // Negative until t reaches about 0.63, where the bracket changes sign; the lowest point is
    // about -0.1.
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float Bounce(float t) {
    // Read backwards: a fall that takes one unit of time, and three bounces, each half as long as the last.
    constexpr float wholeTime = 2.75f;
    // For t = 0.5 the time is 1.375, beyond the first arc, so the loop stops at apex 1.5 and half
    // width 0.5, and the height is 0.25 - 0.0156 = 0.234.
    const float time = (1 - t) * wholeTime;
    float apex = 0;
    float halfWidth = 1;
    while (time > apex + halfWidth) {
        apex += 1.5f * halfWidth;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - (time - apex) * (time - apex);
}

enum Form { In, Out, InOut, FormCount };

float Shape(float (*in)(float), int form, float t) {
    switch (form) {
        case In:
            return in(t);
        case Out:
            return 1 - in(1 - t);
        default:
            // With the square, 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

int StepsFrom(Ease first, Ease ease) {
    return static_cast<int>(ease) - static_cast<int>(first);
}

}  // namespace

float Evaluate(Ease ease, float fraction) {
    const float t = Clamp01(fraction);
    if (t == 1 || ease == Ease::Instant) {
        return 1;
    }
    if (t == 0 || ease == Ease::Linear || ease == Ease::Flash) {
        return t;
    }

    if (ease >= Ease::InSine && ease <= Ease::InOutBounce) {
        constexpr float (*families[])(float) = {Sine, Power<2>, Power<3>, Power<4>, Power<5>,
                                                Expo, Circ,     Elastic,  Back,     Bounce};
        // OutCubic is 7 places after InSine: 7 / 3 = 2 picks the cube, and 7 % 3 = 1 picks Out.
        const int index = StepsFrom(Ease::InSine, ease);
        return Shape(families[index / FormCount], index % FormCount, t);
    }

    const bool isFlash = ease >= Ease::InFlash && ease <= Ease::InOutFlash;
    // Unset and Custom end up here as well, and get the Out form of the square.
    return Shape(Power<2>, isFlash ? StepsFrom(Ease::InFlash, ease) : Out, t);
}

}  // namespace Engine
