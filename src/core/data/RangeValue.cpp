/*
 * Converts between a value and its fraction of a range, for whole numbers, real numbers and points
 * on a line. Loading fills the authored bounds, and OnAfterDeserialize then copies them to the
 * runtime bounds, which the calculations read. A list in content is first rewritten as the two
 * named fields.
 */
#include "core/data/RangeValue.h"

#include <cmath>

#include <fmt/format.h>

#include "core/data/VectorText.h"
#include "engine/base/NumberFormat.h"
#include "engine/base/Numbers.h"
#include "engine/base/TypeName.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace {

// A node that is not a list passes through unchanged, so the fields may also be written by name.
// [0, 10] becomes minValue 0 and maxValue 10, while a list of one or three items throws.
DataNode ExpandBounds(const DataNode& node) {
    if (!node.IsList()) {
        return node;
    }
    if (node.Items().size() != 2) {
        throw DataError(node, "expected a range, as in [min, max]");
    }

    DataNode fields = DataNode::Map(node.GetPlace());
    fields.Add("minValue", node.Items()[0]);
    fields.Add("maxValue", node.Items()[1]);
    return fields;
}

template <class T>
std::string BoundText(T bound) {
    if constexpr (std::is_arithmetic_v<T>) {
        return FormatNumber(bound);
    } else {
        return VectorText::Format(bound);
    }
}

/// A vector of next to no length points every way.
bool PointTheSameWay(Vector3 a, Vector3 b) {
    // Covers a value that lies on the minimum: its offset is zero, and the division below would be
    // by zero.
    constexpr float negligible = 1e-15f;
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    return lengths < negligible || glm::dot(a, b) / lengths >= 1;
}

}  // namespace

template <class T>
void RangeValue<T>::Describe(Type<RangeValue>& type) {
    type.Field("minValue", &RangeValue::m_MinValue);
    type.Field("maxValue", &RangeValue::m_MaxValue);
    type.Shorthand(&ExpandBounds);
}

template <class T>
std::string RangeValue<T>::ToString() const {
    return fmt::format("{} [{}, {}]", ShortName(FullNameOf(typeid(*this))), BoundText(MinValue()),
                       BoundText(MaxValue()));
}

template <class T>
void RangeValue<T>::OnAfterDeserialize() {
    // Without this copy a loaded range would keep runtime bounds of zero. Running it again
    // discards bounds changed during play.
    m_RuntimeMinValue = m_MinValue;
    m_RuntimeMaxValue = m_MaxValue;
}

template class RangeValue<int>;
template class RangeValue<float>;
template class RangeValue<Vector3>;

float RangeIntValue::CalcInverseLerpValue(int value) const {
    return InverseLerp(static_cast<float>(MinValue()), static_cast<float>(MaxValue()),
                       static_cast<float>(value));
}

int RangeIntValue::CalcInterpolatedValue(float weight) const {
    // In [0, 10] a weight of 0.25 gives 2.5, which rounds to 2, and 0.75 gives 7.5, which rounds
    // to 8.
    return RoundToInt(Lerp(static_cast<float>(MinValue()), static_cast<float>(MaxValue()), weight));
}

bool RangeIntValue::IsOutOfRange(int value) const {
    return value < MinValue() || value > MaxValue();
}

float RangeFloatValue::CalcInverseLerpValue(float value) const {
    return InverseLerp(MinValue(), MaxValue(), value);
}

float RangeFloatValue::CalcInterpolatedValue(float weight) const {
    return Lerp(MinValue(), MaxValue(), weight);
}

bool RangeFloatValue::IsOutOfRange(float value) const {
    return value < MinValue() || value > MaxValue();
}

float RangeVector3Value::CalcInverseLerpValue(Vector3 value) const {
    // A point beyond the maximum gives 0 here, not 1. Equal bounds must leave early because the
    // span's squared length is the divisor below.
    if (IsOutOfRange(value) || MinValue() == MaxValue()) {
        return 0;
    }
    const Vector3 span = MaxValue() - MinValue();
    // Projects the offset onto the span: from (0, 0, 0) to (10, 0, 0), the point (4, 0, 0) gives
    // 40 / 100 = 0.4.
    return Clamp01(glm::dot(value - MinValue(), span) / SquaredLength(span));
}

Vector3 RangeVector3Value::CalcInterpolatedValue(float weight) const {
    return Lerp(MinValue(), MaxValue(), weight);
}

bool RangeVector3Value::IsOutOfRange(Vector3 value) const {
    const Vector3 offset = value - MinValue();
    const Vector3 span = MaxValue() - MinValue();
    // With the same bounds, (-2, 0, 0) fails on direction and (12, 0, 0) on length. When the
    // bounds are equal, the length test leaves only that one point inside.
    return !PointTheSameWay(offset, span) || glm::length(offset) > glm::length(span);
}
