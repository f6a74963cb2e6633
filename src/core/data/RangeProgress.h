#pragma once

#include <memory>

#include "core/data/RangeValue.h"
#include "core/data/ValueDataChanged.h"
#include "engine/object/CallbackList.h"

/// A value inside a range, as a progress bar shows it. The range is shared with whoever made it.
template <class T>
class RangeProgress : public Engine::Record {
public:
    RangeProgress(std::shared_ptr<RangeValue<T>> range, T value);

    virtual T MinValue() const { return m_RangeValue->MinValue(); }
    virtual void SetMinValue(T value) { m_RangeValue->SetMinValue(value); }
    virtual T MaxValue() const { return m_RangeValue->MaxValue(); }
    virtual void SetMaxValue(T value) { m_RangeValue->SetMaxValue(value); }

    virtual T GetValue() const { return m_Value; }
    virtual void SetValue(T value);

    /// The value's fraction of the range as of the last SetValue: new bounds alone do not change it.
    float InverseLerpValue() const { return m_InverseLerpValue; }

    float CalcInverseLerpValue(T value) const { return m_RangeValue->CalcInverseLerpValue(value); }
    T CalcInterpolatedValue(float weight) const { return m_RangeValue->CalcInterpolatedValue(weight); }

    /// Reports a change from the value to itself, so that displays redraw after the bounds have changed.
    void NotifyDatasetChanged();

    Engine::CallbackList<Quenloft::Events::ValueDataChanged<T>> onValueChanged;

protected:
    /// Mutable for a progress that reads it afresh from a store.
    mutable T m_Value;

private:
    std::shared_ptr<RangeValue<T>> m_RangeValue;
    float m_InverseLerpValue;
};

extern template class RangeProgress<int>;
extern template class RangeProgress<float>;
extern template class RangeProgress<Engine::Vector3>;
