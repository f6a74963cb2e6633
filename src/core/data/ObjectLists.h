#pragma once

#include <memory>
#include <vector>

#include "core/data/ListVariable.h"
#include "engine/scene/SceneObject.h"

/// A list of scene objects or templates.
class GameObjectListSO : public ListVariable<Engine::Ref<Engine::SceneObject>> {};

/// A list of assets of any kind.
class ScriptableObjectListSO : public ListVariable<std::shared_ptr<Engine::Asset>> {
public:
    /// One entry for each item: empty where the item is no T.
    template <class T>
    std::vector<Engine::Ref<T>> GetGenericList() const {
        std::vector<Engine::Ref<T>> typed;
        for (const Engine::Ref<Engine::Asset> item : *this) {
            typed.push_back(item.As<T>());
        }
        return typed;
    }
};
