#pragma once

#include "core/helpers/Space.h"
#include "engine/base/Enum.h"
#include "engine/scene/RectTransform.h"

/// Parts of a transform, as flags.
enum class TransformConstraint { None = 0, Position = 1, Rotation = 2, Scale = 4, All = 7 };

void Describe(Engine::Enum<TransformConstraint>& type);

constexpr TransformConstraint operator|(TransformConstraint a, TransformConstraint b) {
    return static_cast<TransformConstraint>(static_cast<int>(a) | static_cast<int>(b));
}

namespace Quenloft::Helpers::TransformHelper {

/// To its parent's origin, unturned, at a scale of one.
void ResetTransform(Engine::Ref<Engine::Transform> transform);

/// Copies the chosen parts of `target`. The scale is the local one in either space.
void CloneTransform(Engine::Ref<Engine::Transform> transform, Engine::Ref<Engine::Transform> target,
                    TransformConstraint constraint = TransformConstraint::All, Space space = Space::Self);

void CloneRectTransform(Engine::Ref<Engine::RectTransform> rect, Engine::Ref<Engine::RectTransform> target);

}  // namespace Quenloft::Helpers::TransformHelper
