#pragma once

#include "core/data/RangeVariable.h"
#include "core/persistence/PPrefVariables.h"

/// Keeps a range variable's bounds in two preference variables. A stored bound reaches the arithmetic and the
/// progress values when it is read here; until then the authored one applies.
template <class Parent, class Stored>
class RangePPrefVariable : public Parent {
    using T = typename Stored::ValueType;

public:
    static void Describe(Engine::Type<RangePPrefVariable>& type);

    T MinValue() override;
    void SetMinValue(T value) override;
    T MaxValue() override;
    void SetMaxValue(T value) override;

private:
    Engine::Ref<Stored> m_PPrefMinVariable;
    Engine::Ref<Stored> m_PPrefMaxVariable;
};

extern template class RangePPrefVariable<RangeIntVariable, PPrefIntVariable>;
extern template class RangePPrefVariable<RangeFloatVariable, PPrefFloatVariable>;

class RangePPrefIntVariable : public RangePPrefVariable<RangeIntVariable, PPrefIntVariable> {};
class RangePPrefFloatVariable : public RangePPrefVariable<RangeFloatVariable, PPrefFloatVariable> {};
