#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An object's position, rotation and scale. "Local" is relative to the parent; the rest is in the world.
/// A scale of zero is ordinary, and gives no NaN: what cannot be undone through it comes out as zero.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vector3 LocalPosition() const { return localPosition; }
    Quaternion LocalRotation() const { return localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vector3 LocalScale() const { return localScale; }
    virtual void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vector3 value);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// Exact unless a turned object sits under an unevenly scaled one.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * Direction::right; }
    Vector3 Up() const { return Rotation() * Direction::up; }
    Vector3 Forward() const { return Rotation() * Direction::forward; }

    // From its own space to the world and back. A vector ignores position; a direction ignores scale too.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    const Matrix4& LocalToWorld() const;
    /// Changes whenever LocalToWorld may have: whoever derives something from it can tell when to redo that.
    uint32_t Version() const;

    /// The hierarchy belongs to SceneObject; these save the detour.
    Ref<Transform> Parent() const;
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPlacement);

    /// Its fields were written directly, or its parent is new.
    virtual void OnAfterDeserialize();

protected:
    void StoreLocalPosition(Vector3 value);
    /// Null for a root's parent too.
    Transform* ParentTransform() const;
    SceneObject& OwnObject() const;

private:
    friend class RectTransform;
    friend class SceneObject;

    virtual RectTransform* AsRect() { return nullptr; }
    void Reparent(Keep keep, const std::function<void()>& move);
    void MarkStale();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale{1};

    /// Whenever this is stale, so are all the transforms below it.
    mutable bool isStale = true;
    mutable uint32_t version = 0;
    mutable Matrix4 localToWorld;
};

}  // namespace Engine
