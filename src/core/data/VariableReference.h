#pragma once

#include <string>
#include <utility>

#include "core/data/DefaultEquality.h"
#include "core/data/ValueDataChanged.h"
#include "engine/content/Type.h"
#include "engine/object/Asset.h"
#include "engine/object/CallbackList.h"

/// An asset that holds one value while the game runs and reports its changes, so that components which do
/// not know each other can share it. It starts at T's default. For an object, T is a Ref or a
/// std::shared_ptr.
template <class T>
class VariableReference : public Engine::Asset {
public:
    using ValueType = T;
    using Change = Quenloft::Events::ValueDataChanged<T>;

    static void Describe(Engine::Type<VariableReference>& type);

    virtual T GetValue() const { return m_RuntimeValue; }
    /// Stores first, so that listeners read the new value; tells them only if it differs from the old.
    virtual void SetValue(T value);
    operator T() const { return GetValue(); }

    Engine::CallbackList<Change> onValueChanged;

protected:
    virtual bool IsEquals(const T& a, const T& b) const { return DefaultEquals(a, b); }
    virtual void NotifyValueChanged(Change change) { onValueChanged.Invoke(std::move(change)); }

    /// Mutable for the getters that make their value when it is first read.
    mutable T m_RuntimeValue{};
};

template <class T>
void VariableReference<T>::Describe(Engine::Type<VariableReference>& type) {
    type.Property("value", &VariableReference::GetValue);
    type.Operation("SetValue", &VariableReference::SetValue);
}

template <class T>
void VariableReference<T>::SetValue(T value) {
    T old = std::exchange(m_RuntimeValue, value);
    if (!IsEquals(old, value)) {
        NotifyValueChanged({std::move(old), std::move(value)});
    }
}

extern template class VariableReference<bool>;
extern template class VariableReference<int>;
extern template class VariableReference<float>;
extern template class VariableReference<std::string>;
extern template class VariableReference<Engine::Vector3>;
extern template class VariableReference<Engine::Color>;
