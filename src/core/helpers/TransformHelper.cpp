/*
 * Resets a transform, or copies chosen parts of one onto another, and registers the
 * TransformConstraint flags. Rectangles are copied through a temporary RectTransformData, so their
 * layout is read in full before any of it is written.
 */
#include "core/helpers/TransformHelper.h"

#include "core/helpers/RectTransformData.h"

using namespace Engine;

void Describe(Enum<TransformConstraint>& type) {
    using enum TransformConstraint;
    type.Flags().Members<None, Position, Rotation, Scale, All>();
}

namespace Quenloft::Helpers::TransformHelper {

void ResetTransform(Ref<Transform> transform) {
    transform->SetLocalPosition(Vector3(0));
    transform->SetLocalRotation(Quaternion());
    transform->SetLocalScale(Vector3(1));
}

// `target` is the source and is only read; `transform` is the one that changes.
void CloneTransform(Ref<Transform> transform, Ref<Transform> target, TransformConstraint constraint,
                    Space space) {
    if (HasFlag(constraint, TransformConstraint::Position)) {
        if (space == Space::World) {
            transform->SetPosition(target->Position());
        } else {
            transform->SetLocalPosition(target->LocalPosition());
        }
    }

    if (HasFlag(constraint, TransformConstraint::Rotation)) {
        if (space == Space::World) {
            transform->SetRotation(target->Rotation());
        } else {
            transform->SetLocalRotation(target->LocalRotation());
        }
    }

    // Under differently scaled parents the two still differ in world size: a local scale of 2 is 6
    // under a parent scaled by 3, but 2 under an unscaled one.
    if (HasFlag(constraint, TransformConstraint::Scale)) {
        transform->SetLocalScale(target->LocalScale());
    }
}

void CloneRectTransform(Ref<RectTransform> rect, Ref<RectTransform> target) {
    RectTransformData(target).ApplyDataTo(rect);
}

}  // namespace Quenloft::Helpers::TransformHelper
