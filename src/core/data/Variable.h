/*
 * Adds an authored starting value to VariableReference and copies it into the inherited runtime
 * value after loading and on reset. SetValue changes only the runtime value, so the authored one
 * survives a run.
 */
#pragma once

#include "core/data/VariableReference.h"

/// A variable that starts each run at an authored value.
template <class T>
class Variable : public VariableReference<T> {
public:
    static void Describe(Engine::Type<Variable>& type);

    const T& InitialValue() const { return m_InitialValue; }

    virtual void OnBeforeSerialize() {}
    // Writes the field directly rather than through SetValue, so loading raises no onValueChanged.
    virtual void OnAfterDeserialize() { this->m_RuntimeValue = m_InitialValue; }
    /// Returns to the initial value without telling anyone.
    virtual void ResetValue() { this->m_RuntimeValue = m_InitialValue; }

protected:
    T m_InitialValue{};
};

template <class T>
void Variable<T>::Describe(Engine::Type<Variable>& type) {
    type.template Base<VariableReference<T>>();
    // A type without a codec gets no initialValue field, so its variable starts at T's default.
    if constexpr (Engine::HasCodec<T>) {
        type.Field("initialValue", &Variable::m_InitialValue);
    }
    type.Operation("ResetValue", &Variable::ResetValue);
}

extern template class Variable<bool>;
extern template class Variable<int>;
extern template class Variable<float>;
extern template class Variable<std::string>;
extern template class Variable<Engine::Vector3>;
extern template class Variable<Engine::Color>;
