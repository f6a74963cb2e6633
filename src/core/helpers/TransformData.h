#pragma once

#include "core/helpers/Space.h"
#include "engine/scene/Transform.h"

/// A position, a rotation and a scale, to be stored and applied later.
class TransformData {
public:
    static void Describe(Engine::Type<TransformData>& type);

    /// At the origin, unturned, at a scale of one.
    static TransformData Default() { return {}; }

    TransformData() = default;
    TransformData(Engine::Ref<Engine::Transform> transform, Space space);
    TransformData(Engine::Vector3 position, Engine::Vector3 eulerAngles, Engine::Vector3 scale);
    TransformData(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale);

    Engine::Vector3 Position() const { return m_Position; }
    void SetPosition(Engine::Vector3 value) { m_Position = value; }
    Engine::Vector3 Scale() const { return m_LocalScale; }
    void SetScale(Engine::Vector3 value) { m_LocalScale = value; }

    /// In degrees. Those taken from a rotation are each in [0, 360).
    Engine::Vector3 EulerAngles() const { return m_EulerAngles; }
    Engine::Quaternion Rotation() const { return Engine::FromEuler(m_EulerAngles); }
    void SetRotation(Engine::Quaternion value) { m_EulerAngles = Engine::ToEuler(value); }

private:
    Engine::Vector3 m_Position;
    Engine::Vector3 m_EulerAngles;
    Engine::Vector3 m_LocalScale{1};
};
