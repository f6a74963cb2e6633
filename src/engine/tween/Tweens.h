#pragma once

#include <functional>
#include <type_traits>

#include "engine/base/Color.h"
#include "engine/base/Numbers.h"
#include "engine/base/Quaternion.h"
#include "engine/tween/Tween.h"

namespace Engine {

class RectTransform;
class Transform;

/// How a shake jumps about.
struct Shake {
    float strength = 1;     ///< The length of the first jump, in the parent's units.
    int vibrato = 10;       ///< Jumps a second.
    float randomness = 90;  ///< Degrees by which a jump may stray from straight back.
    bool fadesOut = true;
};

}  // namespace Engine

/// Makes and kills tweens. Each has a target, which owns it and by which it can be killed: for a shortcut,
/// the first argument. Durations are seconds; a tween of no length completes at the next tween update.
namespace Engine::Tweens {

/// The most general form. `begin` runs when the tween starts, and returns what shows a progress from 0 to 1.
Tween Drive(Ref<Object> target, float duration, std::function<std::function<void(float)>()> begin);

/// The value at that progress, which may overshoot. A progress of 1 gives exactly `to`.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
    if (progress == 1) {
        return to;
    }
    if constexpr (std::is_same_v<T, int>) {
        return RoundToInt(from + (static_cast<double>(to) - from) * progress);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return glm::normalize(glm::slerp(from, to, progress));
    } else {
        return LerpUnclamped(from, to, progress);
    }
}

/// Takes an int, a float, a vector, a colour or a rotation from what `get` gives at the start to `to`.
/// Neither function is called once the target is destroyed.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween To(Ref<Object> target, Get get, Set set, std::type_identity_t<T> to, float duration) {
    return Drive(target, duration, [=] {
        return [set, to, from = T(get())](float progress) { set(Interpolate(from, to, progress)); };
    });
}

/// The same for a property of the target itself.
template <class Target, class Get, class Set,
          class T = std::remove_cvref_t<std::invoke_result_t<Get, Target&>>>
Tween Property(Ref<Target> target, Get get, Set set, std::type_identity_t<T> to, float duration) {
    return To(
        target, [=] { return std::invoke(get, *target); },
        [=](const T& value) { std::invoke(set, *target, value); }, to, duration);
}

/// The same between two given values: `Tweens::Between(this, 0.0f, 1.0f, 0.5f, [this](float t) { ... })`.
template <class T, class Set>
Tween Between(Ref<Object> target, T from, T to, float duration, Set set) {
    return To(target, [from] { return from; }, std::move(set), to, duration);
}

/// Moves nothing, and is there for its callbacks.
Tween Timer(Ref<Object> target, float duration);
TweenSequence Sequence(Ref<Object> target);

// A tween of one axis leaves the others to whatever else moves them.
Tween Move(Ref<Transform> transform, Vector3 to, float duration);
Tween MoveX(Ref<Transform> transform, float to, float duration);
Tween MoveY(Ref<Transform> transform, float to, float duration);
Tween MoveZ(Ref<Transform> transform, float to, float duration);
Tween LocalMove(Ref<Transform> transform, Vector3 to, float duration);
Tween LocalMoveX(Ref<Transform> transform, float to, float duration);
Tween LocalMoveY(Ref<Transform> transform, float to, float duration);
Tween LocalMoveZ(Ref<Transform> transform, float to, float duration);

/// The shortest way round.
Tween Rotate(Ref<Transform> transform, Quaternion to, float duration);
Tween LocalRotate(Ref<Transform> transform, Quaternion to, float duration);
/// About its own axes, by angles that may be whole turns and more.
Tween RotateBy(Ref<Transform> transform, Vector3 degrees, float duration);

Tween Scale(Ref<Transform> transform, Vector3 to, float duration);
Tween Scale(Ref<Transform> transform, float to, float duration);

/// Jumps about in the parent's x and y, and ends where it began.
Tween ShakePosition(Ref<Transform> transform, float duration, Shake shake = {});

Tween AnchoredMove(Ref<RectTransform> rect, Vector2 to, float duration);
Tween AnchoredMove3D(Ref<RectTransform> rect, Vector3 to, float duration);
Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float duration);

/// Kills the tweens of exactly that target, steps of sequences among them. A component's are not its
/// transform's.
void Kill(Ref<Object> target, Completion completion = Completion::Skip);
void Kill(TweenId id, Completion completion = Completion::Skip);
TweenId NewId();

bool IsTweening(Ref<Object> target);
/// How many tweens are playing, a sequence counting as one: a count that keeps growing shows a leak.
int LiveCount();

// For the application.
/// Advances the tweens in the order in which they were made. Those made meanwhile wait for the next update.
void Update();
/// Drops every tween without any callback.
void Clear();

}  // namespace Engine::Tweens
