/*
 * Describes the asset's preference variable and builds the progress object that is bound to it.
 */
#include "core/persistence/RangePPrefProgressSO.h"

#include "core/persistence/RangePersistentProgress.h"

template <class Parent, class Stored>
void RangePPrefProgressSO<Parent, Stored>::Describe(Engine::Type<RangePPrefProgressSO>& type) {
    type.template Base<Parent>();
    type.Field("persistentValue", &RangePPrefProgressSO::m_PersistentValue);
}

template <class Parent, class Stored>
auto RangePPrefProgressSO<Parent, Stored>::CreateRangeProgress() -> std::shared_ptr<RangeProgress<T>> {
    // The progress reads m_PersistentValue in its constructor, so the stored value is what it
    // starts from.
    return std::make_shared<RangePPrefProgress<T, Stored>>(this->m_RangeVariable->GetRangeValue(),
                                                           m_PersistentValue);
}

// The member definitions live here, so another pairing needs a line here and an extern one in the
// header.
template class RangePPrefProgressSO<RangeIntProgressSO, PPrefIntVariable>;
template class RangePPrefProgressSO<RangeFloatProgressSO, PPrefFloatVariable>;
