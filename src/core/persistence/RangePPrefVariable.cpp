/*
 * Ties the two bounds of a range variable to preference variables. Reading a bound copies the
 * stored value into the parent and returns what the parent then holds; setting one updates the
 * parent first and the preference second.
 */
#include "core/persistence/RangePPrefVariable.h"

template <class Parent, class Stored>
void RangePPrefVariable<Parent, Stored>::Describe(Engine::Type<RangePPrefVariable>& type) {
    type.template Base<Parent>();
    type.Field("pprefMinVariable", &RangePPrefVariable::m_PPrefMinVariable);
    type.Field("pprefMaxVariable", &RangePPrefVariable::m_PPrefMaxVariable);
}

template <class Parent, class Stored>
auto RangePPrefVariable<Parent, Stored>::MinValue() -> T {
    // A plain read therefore runs the parent's setter each time, along with whatever that setter
    // does.
    Parent::SetMinValue(m_PPrefMinVariable->GetValue());
    return Parent::MinValue();
}

template <class Parent, class Stored>
void RangePPrefVariable<Parent, Stored>::SetMinValue(T value) {
    Parent::SetMinValue(value);
    // The preference gets the argument itself, not what the parent made of it.
    m_PPrefMinVariable->SetValue(value);
}

template <class Parent, class Stored>
auto RangePPrefVariable<Parent, Stored>::MaxValue() -> T {
    Parent::SetMaxValue(m_PPrefMaxVariable->GetValue());
    return Parent::MaxValue();
}

template <class Parent, class Stored>
void RangePPrefVariable<Parent, Stored>::SetMaxValue(T value) {
    Parent::SetMaxValue(value);
    m_PPrefMaxVariable->SetValue(value);
}

template class RangePPrefVariable<RangeIntVariable, PPrefIntVariable>;
template class RangePPrefVariable<RangeFloatVariable, PPrefFloatVariable>;
