/*
 * Moves a transform towards stored targets in small steps, one channel each for position, rotation
 * and scale. In lazy mode a setter stores the target, notes whether the world or the local form
 * leads, and marks the channel dirty. OnLateFrame then moves the dirty channels, and each clears
 * its flag once it has arrived; after that the channel is left alone until it is marked again. In
 * immediate mode the setters write the transform directly, which Stop uses to end an approach.
 */
#include "presentation/widgets/LazyTransform.h"

#include <utility>

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/routines/Time.h"
#include "engine/scene/Transform.h"

using namespace Engine;

namespace {

// The least step for position and scale in a frame. Closing a share of the rest alone would come
// ever nearer without arriving.
constexpr float leastMove = 0.001f;  ///< Units.
constexpr float leastTurn = 0.01f;   ///< Degrees.
// Compared with a squared distance, which saves the root: 1e-10 stands for 0.00001 units.
constexpr float settledSquared = 1e-10f;
// The dot product of two unit quaternions is the cosine of half the angle between them, so a value
// above this means less than about 0.16 degrees apart.
constexpr float sameRotation = 0.999999f;

float SquaredDistance(Vector3 from, Vector3 to) {
    return glm::dot(to - from, to - from);
}

/// The rotation whose forward and up axes are those of `rotation`, carried by `carry`.
template <class Carry>
Quaternion Carried(Quaternion rotation, Carry carry) {
    // Two axes are enough to fix a rotation, so carrying forward and up through the parent's
    // direction mapping converts the whole of it.
    return LookRotation(carry(rotation * Direction::forward), carry(rotation * Direction::up));
}

}  // namespace

void LazyTransform::Describe(Type<LazyTransform>& type) {
    type.Field("lPosition", &LazyTransform::lPosition);
    type.Field("lRotation", &LazyTransform::lRotation);
    type.Field("lScale", &LazyTransform::lScale);
    type.Field("wPosition", &LazyTransform::wPosition);
    type.Field("wRotation", &LazyTransform::wRotation);
    type.Field("wScale", &LazyTransform::wScale);
    type.Field("keepWPositionTarget", &LazyTransform::keepWPositionTarget);
    type.Field("keepWRotationTarget", &LazyTransform::keepWRotationTarget);
    type.Field("keepWScaleTarget", &LazyTransform::keepWScaleTarget);
    type.Field("positionDirty", &LazyTransform::positionDirty);
    type.Field("rotationDirty", &LazyTransform::rotationDirty);
    type.Field("scaleDirty", &LazyTransform::scaleDirty);
    type.Field("delayTime", &LazyTransform::delayTime);
    type.Field("updateMode", &LazyTransform::updateMode);
    type.Operation("SetLocalPosition", &LazyTransform::SetLocalPosition);
    type.Operation("SetPosition", &LazyTransform::SetPosition);
    type.Operation("SetLocalRotation", &LazyTransform::SetLocalRotation);
    type.Operation("SetRotation", &LazyTransform::SetRotation);
    type.Operation("SetLocalScale", &LazyTransform::SetLocalScale);
    type.Operation("SetScale", &LazyTransform::SetScale);
    type.Operation("Stop", &LazyTransform::Stop);
}

void LazyTransform::SetLocalPosition(Vector3 value) {
    if (updateMode == UpdateMode::Immediately) {
        GetTransform()->SetLocalPosition(value);
        lPosition = value;
        return;
    }
    keepWPositionTarget = false;
    lPosition = value;
    positionDirty = true;
    const Ref<Transform> parent = GetTransform()->Parent();
    // This world form is worked out from the parent as it stands now, for Position() to return.
    // The approach itself follows lPosition, so later moves of the parent don't update it.
    wPosition = parent ? parent->TransformPoint(value) : value;
}

void LazyTransform::SetPosition(Vector3 value) {
    if (updateMode == UpdateMode::Immediately) {
        GetTransform()->SetPosition(value);
        // Ends any approach under way, which would otherwise pull the transform on from the place
        // just set.
        positionDirty = false;
        keepWPositionTarget = false;
        wPosition = value;
        return;
    }
    wPosition = value;
    positionDirty = true;
    keepWPositionTarget = true;
    const Ref<Transform> parent = GetTransform()->Parent();
    // The local form is a snapshot for LocalPosition(); FollowPosition goes by wPosition while
    // keepWPositionTarget is set.
    lPosition = parent ? parent->InverseTransformPoint(value) : value;
}

void LazyTransform::SetLocalRotation(Quaternion value) {
    if (updateMode == UpdateMode::Immediately) {
        GetTransform()->SetLocalRotation(value);
        lRotation = value;
        return;
    }
    keepWRotationTarget = false;
    lRotation = value;
    rotationDirty = true;
    const Ref<Transform> parent = GetTransform()->Parent();
    wRotation =
        parent ? Carried(value, [&](Vector3 axis) { return parent->TransformDirection(axis); }) : value;
}

void LazyTransform::SetRotation(Quaternion value) {
    if (updateMode == UpdateMode::Immediately) {
        GetTransform()->SetRotation(value);
        wRotation = value;
        rotationDirty = false;
        keepWRotationTarget = false;
        return;
    }
    wRotation = value;
    rotationDirty = true;
    keepWRotationTarget = true;
    const Ref<Transform> parent = GetTransform()->Parent();
    // The reverse of the mapping in SetLocalRotation: here the world axes are carried into the
    // parent's space.
    lRotation = parent ? Carried(value, [&](Vector3 axis) { return parent->InverseTransformDirection(axis); })
                       : value;
}

void LazyTransform::SetLocalScale(Vector3 value) {
    if (updateMode == UpdateMode::Immediately) {
        GetTransform()->SetLocalScale(value);
        lScale = value;
        return;
    }
    scaleDirty = true;
    keepWScaleTarget = false;
    lScale = value;
}

void LazyTransform::SetScale(Vector3 value) {
    if (updateMode == UpdateMode::Immediately) {
        GetTransform()->SetLocalScale(World2LocalScale(value));
        wScale = value;
        return;
    }
    wScale = value;
    // This too holds for the parent as it is now. FollowScale works the local target out again
    // from wScale in each frame.
    lScale = World2LocalScale(value);
    scaleDirty = true;
    keepWScaleTarget = true;
}

void LazyTransform::Stop() {
    // The setters below write through and clear the dirty flags of position and rotation in
    // immediate mode alone, so that mode is borrowed and the caller's put back at the end.
    const UpdateMode previous = std::exchange(updateMode, UpdateMode::Immediately);
    const Ref<Transform> own = GetTransform();
    SetPosition(own->Position());
    SetRotation(own->Rotation());
    // With lScale at the present scale, an approach to the local target finds nothing left in the
    // next late frame and ends.
    SetLocalScale(own->LocalScale());
    updateMode = previous;
}

void LazyTransform::OnLateFrame() {
    if (positionDirty) {
        FollowPosition();
    }
    if (rotationDirty) {
        FollowRotation();
    }
    // Scale comes after rotation because World2LocalScale reads the object's axes, which this
    // frame's turn may have changed.
    if (scaleDirty) {
        FollowScale();
    }
}

void LazyTransform::FollowPosition() {
    const Ref<Transform> own = GetTransform();
    const Vector3 target = keepWPositionTarget ? wPosition : lPosition;
    // Target and current place must be in the same space, and the result is written back in that
    // space too.
    const Vector3 current = keepWPositionTarget ? own->Position() : own->LocalPosition();
    // With 10 units left, a frame of 0.02 s and a delayTime of 0.5 s, the step is 0.4. The next
    // one is worked out from 9.6, so the approach slows as it nears the target.
    const Vector3 next = MoveTowards(current, target, StepFor(glm::distance(current, target), leastMove));
    if (keepWPositionTarget) {
        own->SetPosition(next);
    } else {
        own->SetLocalPosition(next);
    }
    positionDirty = SquaredDistance(next, target) >= settledSquared;
}

void LazyTransform::FollowRotation() {
    const Ref<Transform> own = GetTransform();
    const Quaternion target = keepWRotationTarget ? wRotation : lRotation;
    const Quaternion current = keepWRotationTarget ? own->Rotation() : own->LocalRotation();
    // The same share applies to the angle in degrees: 90 degrees left gives a step of 3.6 in a
    // frame of 0.02 s at a delayTime of 0.5 s.
    const Quaternion next = RotateTowards(current, target, StepFor(Angle(current, target), leastTurn));
    if (keepWRotationTarget) {
        own->SetRotation(next);
    } else {
        own->SetLocalRotation(next);
    }
    rotationDirty = glm::dot(next, target) <= sameRotation;
}

void LazyTransform::FollowScale() {
    const Ref<Transform> own = GetTransform();
    // The world target is converted anew in each frame, since the parent's scale or the object's
    // own turn may have changed. Both kinds of target are then approached as local scales.
    const Vector3 target = keepWScaleTarget ? World2LocalScale(wScale) : lScale;
    const Vector3 current = own->LocalScale();
    const Vector3 next = MoveTowards(current, target, StepFor(glm::distance(current, target), leastMove));
    own->SetLocalScale(next);
    scaleDirty = SquaredDistance(next, target) >= settledSquared;
}

float LazyTransform::StepFor(float remaining, float least) const {
    // Written so that a NaN share, from no time constant and nothing left, gives the least step.
    const float share = Time::Delta() * remaining / delayTime;
    // Swapping the comparison to test for share < least would let the NaN through, as each
    // comparison with NaN is false.
    return share > least ? share : least;
}

Vector3 LazyTransform::World2LocalScale(Vector3 worldScale) const {
    const Ref<Transform> own = GetTransform();
    const Ref<Transform> parent = own->Parent();
    if (!parent) {
        return worldScale;
    }
    // Each world axis is stretched to the wanted size and taken into the parent's space, where its
    // length is the local scale. Under a parent scaled by 2, a world scale of 3 gives 1.5.
    return {glm::length(parent->InverseTransformVector(worldScale.x * own->Right())),
            glm::length(parent->InverseTransformVector(worldScale.y * own->Up())),
            glm::length(parent->InverseTransformVector(worldScale.z * own->Forward()))};
}
