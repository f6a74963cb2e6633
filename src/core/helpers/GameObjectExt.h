#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

/// With `setChildren` these change everything under the object too, active or not.
namespace GameObjectExt {

void SetLayer(Engine::Ref<Engine::SceneObject> object, int layer, bool setChildren);
void SetTag(Engine::Ref<Engine::SceneObject> object, const std::string& tag, bool setChildren);

}  // namespace GameObjectExt

namespace GameObjectExtensions {

template <class T>
Engine::Ref<T> GetOrAddComponent(Engine::Ref<Engine::SceneObject> object) {
    const Engine::Ref<T> existing = object->GetComponent<T>();
    return existing ? existing : object->AddComponent<T>();
}

}  // namespace GameObjectExtensions
