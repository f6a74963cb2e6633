#pragma once

#include <string>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Gradient.h"
#include "engine/base/Vector.h"

namespace Engine {

template <class T>
class Type;

/// A curve for each axis that moves. Content gives `{y: curve}`, or keys of whole vectors.
struct VectorCurve {
    static void Describe(Type<VectorCurve>& type);

    bool IsEmpty() const { return x.IsEmpty() && y.IsEmpty() && z.IsEmpty(); }
    float EndTime() const;
    /// An axis without a curve is taken from `rest`.
    Vector3 Evaluate(float time, Vector3 rest) const;

    AnimationCurve x;
    AnimationCurve y;
    AnimationCurve z;
};

/// What a track can move. All but Active are blended when one state gives way to another.
enum class AnimatedProperty { Position, Rotation, Scale, AnchoredPosition, Color, Alpha, GroupAlpha, Active };

/// How one object moves during a state. What has no keys is not animated.
struct AnimationTrack {
    static void Describe(Type<AnimationTrack>& type);

    bool Animates(AnimatedProperty property) const;
    float EndTime() const;
    /// Only for a property that it animates. A single number is in x.
    Vector4 Evaluate(AnimatedProperty property, float time, Vector4 rest) const;

    std::string path;  ///< From the animator's object; empty for that object itself.
    VectorCurve position;
    VectorCurve rotation;  ///< Degrees, which may run through whole turns.
    VectorCurve scale;
    VectorCurve anchoredPosition;
    Gradient color;  ///< Of its graphic, like `alpha`.
    AnimationCurve alpha;
    AnimationCurve groupAlpha;
    AnimationCurve active;  ///< 1 or 0, each key holding until the next.
};

}  // namespace Engine
