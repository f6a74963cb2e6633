#pragma once

#include <string>

#include "engine/base/Vector.h"

namespace Engine {
template <class T>
class Type;
}

/// A minimum and a maximum of int, float or Vector3, written `[0, 10]` in content. The game works on a copy
/// of the authored bounds, which it may change.
template <class T>
class RangeValue {
public:
    static void Describe(Engine::Type<RangeValue>& type);

    RangeValue() = default;
    RangeValue(T min, T max)
        : m_MinValue(min), m_MaxValue(max), m_RuntimeMinValue(min), m_RuntimeMaxValue(max) {}
    virtual ~RangeValue() = default;

    T MinValue() const { return m_RuntimeMinValue; }
    void SetMinValue(T value) { m_RuntimeMinValue = value; }
    T MaxValue() const { return m_RuntimeMaxValue; }
    void SetMaxValue(T value) { m_RuntimeMaxValue = value; }

    /// Such as "RangeIntValue [0, 10]".
    std::string ToString() const;

    virtual void OnAfterDeserialize();

    /// How far the value lies from the minimum to the maximum, held to [0, 1]; 0 when the bounds are equal.
    virtual float CalcInverseLerpValue(T value) const = 0;
    /// The value at that fraction, which is first held to [0, 1].
    virtual T CalcInterpolatedValue(float weight) const = 0;
    /// The bounds themselves are inside.
    virtual bool IsOutOfRange(T value) const = 0;

private:
    T m_MinValue{};
    T m_MaxValue{};
    T m_RuntimeMinValue{};
    T m_RuntimeMaxValue{};
};

extern template class RangeValue<int>;
extern template class RangeValue<float>;
extern template class RangeValue<Engine::Vector3>;

/// A range of whole numbers. Interpolation takes a half to the even neighbour.
class RangeIntValue : public RangeValue<int> {
public:
    using RangeValue::RangeValue;

    float CalcInverseLerpValue(int value) const override;
    int CalcInterpolatedValue(float weight) const override;
    bool IsOutOfRange(int value) const override;
};

/// A range of real numbers.
class RangeFloatValue : public RangeValue<float> {
public:
    using RangeValue::RangeValue;

    float CalcInverseLerpValue(float value) const override;
    float CalcInterpolatedValue(float weight) const override;
    bool IsOutOfRange(float value) const override;
};

/// The straight line between two points. Anything off it is out of range, and has the fraction 0.
class RangeVector3Value : public RangeValue<Engine::Vector3> {
public:
    using RangeValue::RangeValue;

    float CalcInverseLerpValue(Engine::Vector3 value) const override;
    Engine::Vector3 CalcInterpolatedValue(float weight) const override;
    bool IsOutOfRange(Engine::Vector3 value) const override;
};
