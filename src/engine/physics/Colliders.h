#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vector3 Size() const { return size; }
    void SetSize(Vector3 value);

private:
    ColliderShape ShapeAtScale(Vector3 scale) const override;

    Vector3 size{1};
};

/// A ball. It stays round under an uneven scale, of which it takes the largest part.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }

private:
    ColliderShape ShapeAtScale(Vector3 scale) const override;

    float radius = 0.5f;
};

/// A cylinder with round ends, along one of its object's axes.
class CapsuleCollider : public Collider {
public:
    enum class Along { X, Y, Z };

    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    /// From tip to tip. Less than twice the radius gives a sphere.
    float Height() const { return height; }

private:
    ColliderShape ShapeAtScale(Vector3 scale) const override;

    float radius = 0.5f;
    float height = 2;
    Along along = Along::Y;
};

}  // namespace Engine
