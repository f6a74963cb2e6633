/*
 * Describes range assets to content and makes progress values over them. The base type offers the
 * bound setters as operations, and the authored type adds the range field.
 */
#include "core/data/RangeVariable.h"

#include "engine/content/Type.h"

using namespace Engine;

template <class T>
void RangeVariable<T>::Describe(Type<RangeVariable>& type) {
    type.Operation("SetMinValue", &RangeVariable::SetMinValue);
    type.Operation("SetMaxValue", &RangeVariable::SetMaxValue);
}

template <class T>
std::shared_ptr<RangeProgress<T>> RangeVariable<T>::CreateRangeProgress(T value) {
    // The progress receives the range itself, so bounds set on either side show on both.
    return std::make_shared<RangeProgress<T>>(GetRangeValue(), value);
}

template <class T, class Range>
void AuthoredRangeVariable<T, Range>::Describe(Type<AuthoredRangeVariable>& type) {
    type.template Base<RangeVariable<T>>();
    type.Field("rangeValue", &AuthoredRangeVariable::m_RangeValue);
}

template class RangeVariable<int>;
template class RangeVariable<float>;
template class RangeVariable<Vector3>;
template class AuthoredRangeVariable<int, RangeIntValue>;
template class AuthoredRangeVariable<float, RangeFloatValue>;
template class AuthoredRangeVariable<Vector3, RangeVector3Value>;
