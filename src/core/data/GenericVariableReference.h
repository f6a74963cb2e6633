#pragma once

#include "core/data/VariableReference.h"
#include "engine/base/Log.h"

/// A variable that holds a value of any type.
class GenericVariableReference : public VariableReference<Engine::Value> {
public:
    /// A value that is no T is logged, and gives T's default. For an object, T is a Ref or a std::shared_ptr.
    template <class T>
    T Get() const {
        try {
            return m_RuntimeValue.Get<T>();
        } catch (const Engine::InvalidCast& error) {
            Engine::Log::Exception(error);
            return T{};
        }
    }

    /// Stores without telling anyone.
    void Set(Engine::Value value) { m_RuntimeValue = std::move(value); }
};
