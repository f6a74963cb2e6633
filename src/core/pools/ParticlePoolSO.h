#pragma once

#include "core/pools/ObjectPoolSO.h"
#include "engine/render/effects/ParticleSystem.h"

/// A pool asset of particle systems, each with its whole object.
class ParticlePoolSO : public ObjectPoolSO<Engine::ParticleSystem> {
protected:
    Engine::Ref<Engine::ParticleSystem> InstantiateMethod() override;
    void DestroyMethod(Engine::Ref<Engine::ParticleSystem> item) override;
};
