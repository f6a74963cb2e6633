#pragma once

#include <memory>

#include "core/data/RangeVariable.h"

/// An asset that keeps one progress value for the run, made when it is first asked for.
template <class T>
class RangeProgressSO : public Engine::Asset {
public:
    virtual std::shared_ptr<RangeProgress<T>> GetRangeProgress();

protected:
    virtual std::shared_ptr<RangeProgress<T>> CreateRangeProgress() = 0;

private:
    std::shared_ptr<RangeProgress<T>> m_RangeProgress;
};

/// A progress asset over a range variable. It starts at the minimum.
template <class T, class Range>
class RangeVariableProgressSO : public RangeProgressSO<T> {
public:
    static void Describe(Engine::Type<RangeVariableProgressSO>& type);

protected:
    std::shared_ptr<RangeProgress<T>> CreateRangeProgress() override;

    Engine::Ref<Range> m_RangeVariable;
};

extern template class RangeProgressSO<int>;
extern template class RangeProgressSO<float>;
extern template class RangeVariableProgressSO<int, RangeIntVariable>;
extern template class RangeVariableProgressSO<float, RangeFloatVariable>;

class RangeIntProgressSO : public RangeVariableProgressSO<int, RangeIntVariable> {};
class RangeFloatProgressSO : public RangeVariableProgressSO<float, RangeFloatVariable> {};
