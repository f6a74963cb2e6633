/*
 * Hands out one shared progress per asset, built on the first request over the range of a linked
 * variable.
 */
#include "core/data/RangeProgressSO.h"

#include "engine/content/Type.h"

template <class T>
std::shared_ptr<RangeProgress<T>> RangeProgressSO<T>::GetRangeProgress() {
    if (!m_RangeProgress) {
        m_RangeProgress = CreateRangeProgress();
    }
    return m_RangeProgress;
}

template <class T, class Range>
void RangeVariableProgressSO<T, Range>::Describe(Engine::Type<RangeVariableProgressSO>& type) {
    type.template Base<RangeProgressSO<T>>();
    type.Field("rangeVariable", &RangeVariableProgressSO::m_RangeVariable);
}

template <class T, class Range>
std::shared_ptr<RangeProgress<T>> RangeVariableProgressSO<T, Range>::CreateRangeProgress() {
    // The start is the minimum at the time of that first request; later changes to the bound do
    // not move the value. Bounds set through the progress change the variable's range too.
    return m_RangeVariable->CreateRangeProgress(m_RangeVariable->MinValue());
}

template class RangeProgressSO<int>;
template class RangeProgressSO<float>;
template class RangeVariableProgressSO<int, RangeIntVariable>;
template class RangeVariableProgressSO<float, RangeFloatVariable>;
