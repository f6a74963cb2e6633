/*
 * Keeps a value together with its fraction of a shared range, and tells listeners when the value
 * is set to a different one.
 */
#include "core/data/RangeProgress.h"

#include <utility>

#include "core/data/DefaultEquality.h"

template <class T>
RangeProgress<T>::RangeProgress(std::shared_ptr<RangeValue<T>> range, T value)
    : m_Value(value), m_RangeValue(std::move(range)), m_InverseLerpValue(CalcInverseLerpValue(value)) {}

template <class T>
void RangeProgress<T>::SetValue(T value) {
    const T old = std::exchange(m_Value, value);
    // Refreshed even for an equal value, since the bounds may have moved, and before the listeners
    // run, so that they read the new fraction.
    m_InverseLerpValue = CalcInverseLerpValue(value);
    if (!DefaultEquals(old, value)) {
        onValueChanged.Invoke({old, value});
    }
}

template <class T>
void RangeProgress<T>::NotifyDatasetChanged() {
    const T value = GetValue();
    onValueChanged.Invoke({value, value});
}

template class RangeProgress<int>;
template class RangeProgress<float>;
template class RangeProgress<Engine::Vector3>;
