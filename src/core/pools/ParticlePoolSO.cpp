/*
 * Copies the particle system under the pool's anchor, and destroys the scene object that carries
 * it.
 */
#include "core/pools/ParticlePoolSO.h"

#include "engine/content/Instantiate.h"

using namespace Engine;

Ref<ParticleSystem> ParticlePoolSO::InstantiateMethod() {
    return Instantiate(m_PrefabObject, {.parent = Anchor()});
}

void ParticlePoolSO::DestroyMethod(Ref<ParticleSystem> item) {
    // An empty reference has no object to ask for.
    if (item) {
        Destroy(item->GetObject());
    }
}
