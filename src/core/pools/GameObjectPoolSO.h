#pragma once

#include "core/pools/ObjectPoolSO.h"

/// A pool asset of scene objects.
class GameObjectPoolSO : public ObjectPoolSO<Engine::SceneObject> {
protected:
    Engine::Ref<Engine::SceneObject> InstantiateMethod() override;
    void DestroyMethod(Engine::Ref<Engine::SceneObject> item) override;
};
