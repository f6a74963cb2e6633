/*
 * Keeps a progress and its store in step. A read pulls the stored value into the base, a write
 * goes to the base and then to the store, and a change in the preference variable comes back
 * through the same write.
 */
#include "core/persistence/RangePersistentProgress.h"

template <class T>
T RangePersistentProgress<T>::GetValue() const {
    this->m_Value = GetPersistentValue();
    return this->m_Value;
}

template <class T>
void RangePersistentProgress<T>::SetValue(T value) {
    RangeProgress<T>::SetValue(value);
    SavePersistentValue(value);
}

// The base starts from the parameter: while it is being constructed, m_PersistentValue is not set
// and GetPersistentValue cannot yet reach this class.
template <class T, class Stored>
RangePPrefProgress<T, Stored>::RangePPrefProgress(std::shared_ptr<RangeValue<T>> range,
                                                  Engine::Ref<Stored> persistentValue)
    : RangePersistentProgress<T>(std::move(range), persistentValue->GetValue()),
      m_PersistentValue(persistentValue) {
    // Comes last because the handler uses both the base and m_PersistentValue.
    m_PersistentValue->onValueChanged.Add({this, &RangePPrefProgress::HandleStoredValueChanged});
}

template <class T, class Stored>
void RangePPrefProgress<T, Stored>::HandleStoredValueChanged(Quenloft::Events::ValueDataChanged<T>) {
    // This writes the variable again, but with the value it holds, so the round ends here.
    this->SetValue(GetPersistentValue());
}

template class RangePersistentProgress<int>;
template class RangePersistentProgress<float>;
template class RangePPrefProgress<int, PPrefIntVariable>;
template class RangePPrefProgress<float, PPrefFloatVariable>;
