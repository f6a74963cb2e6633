/*
 * Fills a TransformData from a live transform or from given values, and registers its fields.
 * Rotation is held as Euler angles, so the quaternion constructor converts first and then
 * delegates.
 */
#include "core/helpers/TransformData.h"

#include "engine/content/Type.h"

using namespace Engine;

void TransformData::Describe(Type<TransformData>& type) {
    type.Field("position", &TransformData::m_Position);
    type.Field("eulerAngles", &TransformData::m_EulerAngles);
    type.Field("localScale", &TransformData::m_LocalScale);
}

// With Space::World even `m_LocalScale` holds the world scale. The space is not recorded, so the
// caller has to remember it.
TransformData::TransformData(Ref<Transform> transform, Space space)
    : m_Position(space == Space::World ? transform->Position() : transform->LocalPosition()),
      m_EulerAngles(space == Space::World ? transform->EulerAngles() : transform->LocalEulerAngles()),
      m_LocalScale(space == Space::World ? transform->WorldScale() : transform->LocalScale()) {}

TransformData::TransformData(Vector3 position, Vector3 eulerAngles, Vector3 scale)
    : m_Position(position), m_EulerAngles(eulerAngles), m_LocalScale(scale) {}

TransformData::TransformData(Vector3 position, Quaternion rotation, Vector3 scale)
    : TransformData(position, ToEuler(rotation), scale) {}
