/*
 * Copies the prefab under the pool's anchor, and destroys the copies when the pool is cleared.
 */
#include "core/pools/GameObjectPoolSO.h"

#include "engine/content/Instantiate.h"

using namespace Engine;

Ref<SceneObject> GameObjectPoolSO::InstantiateMethod() {
    return Instantiate(m_PrefabObject, {.parent = Anchor()});
}

void GameObjectPoolSO::DestroyMethod(Ref<SceneObject> item) {
    Destroy(item);
}
