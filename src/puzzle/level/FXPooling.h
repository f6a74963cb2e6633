#pragma once

#include <map>
#include <optional>

#include "core/data/SerializedDictionary.h"
#include "core/pools/ObjectPooling.h"
#include "engine/base/Static.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Carrowind {

/// Keeps the level's particle effects for reuse, one pool for each effect. Whoever takes one returns it to
/// the pool of the effect it took.
class FXPooling : public Engine::Component {
public:
    enum class FX { SPLASH_EXPLOSION, ROUND_EXPLOSION, STAR_EXPLOSION };

    using Pools = std::map<FX, VantorGames::Utils::ObjectPooling<Engine::ParticleSystem>>;

    static void Describe(Engine::Type<FXPooling>& type);
    static Engine::Ref<FXPooling> Instance() { return *instance; }
    static void SetInstance(Engine::Ref<FXPooling> value) { *instance = value; }

    /// None when there is no template of that effect.
    Engine::Ref<Engine::ParticleSystem> Get(FX type);
    /// Throws for an effect that has no pool.
    void Add(FX type, Engine::Ref<Engine::ParticleSystem> effect);

    Pools& DronePoolings();

protected:
    void OnWake() override;

private:
    void InitPools();

    Engine::Ref<Engine::Transform> container;
    Quenloft::SerializedDataStructure::SerializedDictionary<FX, Engine::Ref<Engine::ParticleSystem>> fxPrefab;
    std::optional<Pools> dronePoolings;
    static inline Engine::Static<Engine::Ref<FXPooling>> instance;
};

}  // namespace Carrowind
