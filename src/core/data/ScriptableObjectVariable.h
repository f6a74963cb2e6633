#pragma once

#include <memory>

#include "core/data/Variable.h"
#include "engine/base/Log.h"

/// A variable that holds an asset of any kind.
class ScriptableObjectVariable : public Variable<std::shared_ptr<Engine::Asset>> {
public:
    /// Empty when nothing is held. An asset of another kind is logged, and gives empty too.
    template <std::derived_from<Engine::Asset> T>
    Engine::Ref<T> Get() const {
        const Engine::Ref<T> asset = Engine::Ref(m_RuntimeValue).As<T>();
        if (m_RuntimeValue && !asset) {
            Engine::Log::Exception(Engine::InvalidCast(typeid(T)));
        }
        return asset;
    }

    /// Stores without telling anyone.
    void Set(Engine::Ref<Engine::Asset> value) { m_RuntimeValue = value.Share(); }
};
