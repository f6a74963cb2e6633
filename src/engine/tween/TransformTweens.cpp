/*
 * Builds the ready-made tweens for transforms. Most pass a getter and a setter to Property, or to
 * OneAxis for a single coordinate, and these read the start value only when the tween starts.
 * RotateBy and ShakePosition go to Drive directly, since their path is more than a blend of two
 * values. The shakes share one random source.
 */
#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Static.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {
namespace {

enum AxisIndex { X, Y, Z };

// Drawn from whenever a shake starts, so the order in which shakes start affects their paths.
Static<RandomSource> shakeRandom;

template <class Target, class Get, class Set>
Tween OneAxis(Ref<Target> target, Get get, Set set, AxisIndex axis, float to, float duration) {
    const auto getAxis = [=] { return std::invoke(get, *target)[axis]; };
    const auto setAxis = [=](float value) {
        // The whole vector is read again for every write. One kept from the start would undo what
        // other tweens do to the other axes.
        auto vector = std::invoke(get, *target);
        vector[axis] = value;
        std::invoke(set, *target, vector);
    };
    return To(target, getAxis, setAxis, to, duration);
}

/// The offsets that a shake passes through, the first and the last of them zero.
std::vector<Vector3> ShakeOffsets(const Shake& shake, float duration) {
    // At 10 jumps a second, 0.5 s gives 5 jumps and so 6 offsets. With fewer than 2 jumps there
    // would be no offset between the two zeros, and nothing would move.
    const int jumps = std::max(2, TruncateToInt(shake.vibrato * duration));
    std::vector<Vector3> offsets(jumps + 1);

    float degrees = shakeRandom->Range(0.0f, 360.0f);
    for (int jump = 1; jump < jumps; ++jump) {
        // With 5 jumps, a strength of 1 and fading, the lengths are 1, 0.8, 0.6 and 0.4, and the
        // fifth jump leads home.
        const float length = shake.strength * (shake.fadesOut ? 1 - (jump - 1.0f) / jumps : 1);
        offsets[jump] = AngleAxis(degrees, Direction::forward) * Direction::right * length;
        // Half a turn throws the next offset to the opposite side; a randomness of 90 makes the
        // turn anything from 90 to 270 degrees.
        degrees += 180 + shakeRandom->Range(-shake.randomness, shake.randomness);
    }
    return offsets;
}

}  // namespace

Tween Move(Ref<Transform> transform, Vector3 to, float duration) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween MoveX(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, &Transform::Position, &Transform::SetPosition, X, to, duration);
}

Tween MoveY(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, &Transform::Position, &Transform::SetPosition, Y, to, duration);
}

Tween MoveZ(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, &Transform::Position, &Transform::SetPosition, Z, to, duration);
}

Tween LocalMove(Ref<Transform> transform, Vector3 to, float duration) {
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween LocalMoveX(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, X, to, duration);
}

Tween LocalMoveY(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, Y, to, duration);
}

Tween LocalMoveZ(Ref<Transform> transform, float to, float duration) {
    return OneAxis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, Z, to, duration);
}

Tween Rotate(Ref<Transform> transform, Quaternion to, float duration) {
    return Property(transform, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

Tween LocalRotate(Ref<Transform> transform, Quaternion to, float duration) {
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

Tween RotateBy(Ref<Transform> transform, Vector3 degrees, float duration) {
    // The outer function runs when the tween starts, so the rotation it captures is the one of
    // that moment, not of this call.
    return Drive(transform, duration, [=] {
        return [=, from = transform->LocalRotation()](float progress) {
            // The angles are scaled before they become a rotation. Blending towards a finished
            // quaternion would lose whole turns: 720 degrees would not move at all.
            transform->SetLocalRotation(from * FromEuler(degrees * progress));
        };
    });
}

Tween Scale(Ref<Transform> transform, Vector3 to, float duration) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Scale(Ref<Transform> transform, float to, float duration) {
    // The one number is used for all three axes.
    return Scale(transform, Vector3(to), duration);
}

Tween ShakePosition(Ref<Transform> transform, float duration, Shake shake) {
    const auto begin = [=] {
        return
            [=, home = transform->LocalPosition(), offsets = ShakeOffsets(shake, duration)](float progress) {
                const int jumps = offsets.size() - 1;
                // At progress 1, 5 jumps would give index 5, whose successor does not exist. Held
                // at 4, it blends fully to offset 5, which is zero.
                const int jump = Clamp(FloorToInt(progress * jumps), 0, jumps - 1);
                // Each jump sets off fast and slows as it arrives. Halfway through jump 2, at
                // progress 0.5 of 5 jumps, this gives 0.75.
                const float within = Evaluate(Ease::OutQuad, progress * jumps - jump);
                // Written from the captured home, not added to the present position, so offsets do
                // not pile up, but other moves made during the shake are overwritten.
                transform->SetLocalPosition(home + Lerp(offsets[jump], offsets[jump + 1], within));
            };
    };
    // Keeps the jumps evenly spaced in time; left unset, the ease would be OutQuad and crowd them
    // towards the start.
    return Drive(transform, duration, begin).SetEase(Ease::Linear);
}

Tween AnchoredMove(Ref<RectTransform> rect, Vector2 to, float duration) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to,
                    duration);
}

Tween AnchoredMove3D(Ref<RectTransform> rect, Vector3 to, float duration) {
    return Property(rect, &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D, to,
                    duration);
}

Tween AnchoredMoveY(Ref<RectTransform> rect, float to, float duration) {
    // Works on the two-component position, whose x is written back as it was just read.
    return OneAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, Y, to,
                   duration);
}

}  // namespace Engine::Tweens
