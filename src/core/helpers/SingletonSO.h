#pragma once

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/base/TypeName.h"
#include "engine/content/Content.h"

/// The base of a settings asset of which there is one, anywhere under content/resources.
template <class T>
class SingletonSO : public Engine::Asset {
public:
    /// Loads it on first use. A failure is logged and gives none, and the next call tries again.
    static Engine::Ref<T> Instance() {
        if (!*s_Instance) {
            Engine::Guarded([] { *s_Instance = LoadFirst(); });
        }
        return *s_Instance;
    }

private:
    static Engine::Ref<T> LoadFirst() {
        const auto assets = Engine::Resources::LoadAll<T>();
        if (assets.empty()) {
            throw std::runtime_error("The resources hold no " + Engine::FullNameOf(typeid(T)));
        }
        return assets.front();
    }

    static inline Engine::Static<Engine::Ref<T>> s_Instance;
};
