#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Puts trees together without waking anything, for the loader and the copier. Lifecycle::Introduce then
/// brings the finished tree to life.
class ObjectFactory {
public:
    static SceneObject& Create(std::string name, std::unique_ptr<Transform> transform, SceneObject& parent);
    static Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    /// Moves a tree that has not woken, keeping its local placement.
    static void Move(SceneObject& object, SceneObject& parent);
    static void SetActiveSwitch(SceneObject& object, bool isActive);

    /// Where a new object goes: under `parent`, or with none under the top of the active scene.
    static SceneObject& ParentOrScene(Ref<SceneObject> parent);
};

}  // namespace Engine
