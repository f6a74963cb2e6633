#pragma once

#include <vector>

#include "core/helpers/TransformHelper.h"

namespace VantorGames::Utils::TransformExt {

using Quenloft::Helpers::TransformHelper::ResetTransform;

/// Takes on the other's placement in the world.
void CopyTransfrom(Engine::Ref<Engine::Transform> transform, Engine::Ref<Engine::Transform> other);
/// The same for two trees, pairing their children by index. Children are placed before their parent.
void CopyTransfromRecursive(Engine::Ref<Engine::Transform> transform, Engine::Ref<Engine::Transform> other);

/// Makes the transform and all that is under it direct children of `container`, each where it is. With
/// `addParentConstraint` each goes on following its former parent.
void LiftHierarchy(Engine::Ref<Engine::Transform> transform, bool addParentConstraint,
                   Engine::Ref<Engine::Transform> container);

/// At the end of the frame, the last child first.
void DestroyChildren(Engine::Ref<Engine::Transform> transform);
std::vector<Engine::Ref<Engine::Transform>> GetChildren(Engine::Ref<Engine::Transform> transform);

}  // namespace VantorGames::Utils::TransformExt
