/*
 * Lends out particle effects and takes them back through one map of pools, keyed by effect. The
 * map is built from the template dictionary on first use, whether that is a Get, an Add or a
 * direct call to DronePoolings. The first component to wake becomes the shared instance.
 */
#include "puzzle/level/FXPooling.h"

#include <stdexcept>

#include "engine/base/Enum.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Type.h"
#include "puzzle/level/PoolParking.h"

using namespace Engine;

namespace Carrowind {

void FXPooling::Describe(Type<FXPooling>& type) {
    type.Field("container", &FXPooling::container);
    type.Field("fxPrefab", &FXPooling::fxPrefab);
}

Ref<ParticleSystem> FXPooling::Get(FX type) {
    Pools& pools = DronePoolings();
    const auto found = pools.find(type);
    return found == pools.end() ? nullptr : found->second.Get();
}

void FXPooling::Add(FX type, Ref<ParticleSystem> effect) {
    Pools& pools = DronePoolings();
    const auto found = pools.find(type);
    if (found == pools.end()) {
        throw std::out_of_range(fmt::format("There is no pool of {}", EnumValue(type).Name()));
    }
    found->second.Add(effect);
}

FXPooling::Pools& FXPooling::DronePoolings() {
    if (!dronePoolings) {
        InitPools();
    }
    return *dronePoolings;
}

void FXPooling::OnWake() {
    // A later instance takes its whole object with it, not just this component.
    if (*instance && *instance != Ref<FXPooling>(this)) {
        DestroyNow(GetObject());
        return;
    }
    *instance = this;
}

void FXPooling::InitPools() {
    // Filling the optional first marks the pools as built, so even an empty dictionary is read
    // only once.
    dronePoolings.emplace();
    for (const FX type : fxPrefab.Keys()) {
        const Ref<ParticleSystem> prefab = fxPrefab[type];
        const int layer = prefab->GetObject()->Layer();
        dronePoolings->try_emplace(
            type, [this, prefab] { return Instantiate(prefab, {.parent = container->GetObject()}); },
            [](Ref<ParticleSystem> effect) { Destroy(effect->GetObject()); },
            [](Ref<ParticleSystem> effect) { effect->GetObject()->SetActive(true); },
            // An effect keeps its own scale.
            [this, layer](Ref<ParticleSystem> effect) {
                // The callback for taking an effect only activates it, so one parked at scale zero
                // would come back invisible.
                PoolParking::Park(effect->GetObject(), container, layer, false);
            });
    }
}

}  // namespace Carrowind
