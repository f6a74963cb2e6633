/*
 * Lets a store own the value of a progress. RangePersistentProgress fixes when the store is read
 * and written, and leaves the reading and writing to two hooks; RangePPrefProgress answers them
 * with a preference variable and listens to it as well.
 */
#pragma once

#include "core/data/RangeProgress.h"
#include "core/persistence/PPrefVariables.h"

/// A progress whose value lives in a store.
template <class T>
class RangePersistentProgress : public RangeProgress<T> {
public:
    using RangeProgress<T>::RangeProgress;

    T GetValue() const override;
    void SetValue(T value) override;

protected:
    // Runs on each GetValue, and its result overwrites the value that the base holds.
    virtual T GetPersistentValue() const = 0;
    // Gets the value as the caller passed it, after the base has taken it.
    virtual void SavePersistentValue(T value) = 0;
};

/// A progress kept in a preference variable, whose changes it follows whoever makes them.
template <class T, class Stored>
class RangePPrefProgress : public RangePersistentProgress<T> {
public:
    RangePPrefProgress(std::shared_ptr<RangeValue<T>> range, Engine::Ref<Stored> persistentValue);

protected:
    T GetPersistentValue() const override { return m_PersistentValue->GetValue(); }
    void SavePersistentValue(T value) override { m_PersistentValue->SetValue(value); }

private:
    void HandleStoredValueChanged(Quenloft::Events::ValueDataChanged<T> change);

    // Must be set before the progress is made, since the constructor already reads through it.
    Engine::Ref<Stored> m_PersistentValue;
};

extern template class RangePersistentProgress<int>;
extern template class RangePersistentProgress<float>;
extern template class RangePPrefProgress<int, PPrefIntVariable>;
extern template class RangePPrefProgress<float, PPrefFloatVariable>;

using RangePersistentIntProgress = RangePPrefProgress<int, PPrefIntVariable>;
using RangePersistentFloatProgress = RangePPrefProgress<float, PPrefFloatVariable>;
