#pragma once

#include "core/data/RangeProgressSO.h"
#include "core/persistence/PPrefVariables.h"

/// Keeps a progress asset's value in a preference variable, so that it starts where the last run left it.
template <class Parent, class Stored>
class RangePPrefProgressSO : public Parent {
    using T = typename Stored::ValueType;

public:
    static void Describe(Engine::Type<RangePPrefProgressSO>& type);

protected:
    std::shared_ptr<RangeProgress<T>> CreateRangeProgress() override;

private:
    Engine::Ref<Stored> m_PersistentValue;
};

extern template class RangePPrefProgressSO<RangeIntProgressSO, PPrefIntVariable>;
extern template class RangePPrefProgressSO<RangeFloatProgressSO, PPrefFloatVariable>;

class RangePPrefIntProgressSO : public RangePPrefProgressSO<RangeIntProgressSO, PPrefIntVariable> {};
class RangePPrefFloatProgressSO : public RangePPrefProgressSO<RangeFloatProgressSO, PPrefFloatVariable> {};
