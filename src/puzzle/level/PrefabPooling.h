#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/pools/ObjectPooling.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/content/Instantiate.h"
#include "puzzle/level/PoolParking.h"

namespace Carrowind {

/// What the box and drone pools share: one stack pool for each kind of template, made when first needed,
/// and a static Instance that the first of them in the scenes takes. `Self` names the key of an object
/// with a static `KeyOf`, and may prepare what comes back with `BeforeParking`.
template <class Self, class TKey, class T>
class PrefabPooling : public Engine::Component {
public:
    using Pools = std::map<TKey, VantorGames::Utils::ObjectPooling<T>>;

    static Engine::Ref<Self> Instance() { return *instance; }
    static void SetInstance(Engine::Ref<Self> value) { *instance = value; }

    /// None when there is no template of that kind.
    Engine::Ref<T> Get(TKey type) {
        Pools& pools = Poolings();
        const auto found = pools.find(type);
        return found == pools.end() ? nullptr : found->second.Get();
    }

    /// Throws for an object of a kind that has no pool.
    void Add(Engine::Ref<T> object) {
        Pools& pools = Poolings();
        const TKey type = Self::KeyOf(*object);
        const auto found = pools.find(type);
        if (found == pools.end()) {
            throw std::out_of_range(fmt::format("There is no pool of {}", Engine::EnumValue(type).Name()));
        }
        found->second.Add(object);
    }

    Pools& Poolings() {
        if (!pools) {
            InitPools();
        }
        return *pools;
    }

protected:
    void OnWake() override {
        const Engine::Ref<Self> self = static_cast<Self*>(this);
        if (*instance && *instance != self) {
            Engine::DestroyNow(GetObject());
            return;
        }
        *instance = self;
    }

    Engine::Ref<Engine::Transform> container;
    std::vector<Engine::Ref<T>> prefabs;

private:
    void InitPools() {
        pools.emplace();
        for (const Engine::Ref<T> prefab : prefabs) {
            const TKey type = Self::KeyOf(*prefab);
            const int layer = prefab->GetObject()->Layer();
            const auto [place, isNew] = pools->try_emplace(
                type,
                [this, prefab] { return Engine::Instantiate(prefab, {.parent = container->GetObject()}); },
                [](Engine::Ref<T> object) { Engine::Destroy(object->GetObject()); },
                [](Engine::Ref<T> object) { object->GetObject()->SetActive(true); },
                [this, layer](Engine::Ref<T> object) {
                    static_cast<Self*>(this)->BeforeParking(object);
                    PoolParking::Park(object->GetObject(), container, layer, true);
                });
            if (!isNew) {
                Engine::Log::Error("{} has a second template of {}", Name(), Engine::EnumValue(type).Name());
            }
        }
    }

    std::optional<Pools> pools;
    static inline Engine::Static<Engine::Ref<Self>> instance;
};

}  // namespace Carrowind
