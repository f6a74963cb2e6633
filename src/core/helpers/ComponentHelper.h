#pragma once

#include "core/helpers/GameObjectExt.h"
#include "engine/scene/Scenes.h"

namespace Quenloft::Helpers::ComponentHelper {

using GameObjectExtensions::GetOrAddComponent;

template <class T>
Engine::Ref<T> GetOrAddComponent(Engine::Ref<Engine::Component> component) {
    return GetOrAddComponent<T>(component->GetObject());
}

// These two search active objects only, beginning with the component's own.

template <class T>
bool TryGetComponentInParent(Engine::Ref<Engine::Component> component, Engine::Ref<T>& found) {
    found = component->GetComponentInParent<T>();
    return static_cast<bool>(found);
}

template <class T>
bool TryGetComponentInChildren(Engine::Ref<Engine::Component> component, Engine::Ref<T>& found) {
    found = component->GetComponentInChildren<T>();
    return static_cast<bool>(found);
}

/// Unlike the engine's search, this goes by each object's own switch, whatever those above it say.
template <class T>
Engine::Ref<T> GetComponentInParent(Engine::Ref<Engine::Component> component, bool includeInactive) {
    for (auto level = component->GetObject(); level; level = level->Parent()) {
        const Engine::Ref<T> found = level->template GetComponent<T>();
        if (found && (includeInactive || level->IsActive())) {
            return found;
        }
    }
    return nullptr;
}

/// In the active scene only.
template <class T>
Engine::Ref<T> FindObjectOfType(bool includeInactive) {
    const auto search = includeInactive ? Engine::Search::IncludeInactive : Engine::Search::ActiveOnly;
    for (const Engine::Ref<Engine::SceneObject> root : Engine::Scenes::Active()->RootObjects()) {
        if (const Engine::Ref<T> found = root->GetComponentInChildren<T>(search)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Quenloft::Helpers::ComponentHelper
