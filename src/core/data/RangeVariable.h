/*
 * Puts a range behind an asset. The base class sends its bound accessors and calculations through
 * GetRangeValue, so a derived asset has to supply only that pointer. The authored form points at
 * its own field, and the classes at the end fix its types for int, float and Vector3.
 */
#pragma once

#include <memory>

#include "core/data/RangeProgress.h"
#include "engine/object/Asset.h"

/// A range in an asset, so that several screens share one pair of bounds.
template <class T>
class RangeVariable : public Engine::Asset {
public:
    static void Describe(Engine::Type<RangeVariable>& type);

    virtual T MinValue() { return GetRangeValue()->MinValue(); }
    // Moves the runtime bound for everyone who holds this range; the authored bound stays as it
    // was loaded.
    virtual void SetMinValue(T value) { GetRangeValue()->SetMinValue(value); }
    virtual T MaxValue() { return GetRangeValue()->MaxValue(); }
    virtual void SetMaxValue(T value) { GetRangeValue()->SetMaxValue(value); }

    /// The range itself, not a copy. Holding it keeps the asset alive.
    virtual std::shared_ptr<RangeValue<T>> GetRangeValue() = 0;
    // The value is taken as given: one outside the bounds is not pulled inside.
    virtual std::shared_ptr<RangeProgress<T>> CreateRangeProgress(T value);

    virtual float CalcInverseLerpValue(T value) { return GetRangeValue()->CalcInverseLerpValue(value); }
    virtual T CalcInterpolatedValue(float weight) { return GetRangeValue()->CalcInterpolatedValue(weight); }
    virtual bool IsOutOfRange(T value) { return GetRangeValue()->IsOutOfRange(value); }
};

/// A range variable whose range is a field of its own.
template <class T, class Range>
class AuthoredRangeVariable : public RangeVariable<T> {
public:
    static void Describe(Engine::Type<AuthoredRangeVariable>& type);

    std::shared_ptr<RangeValue<T>> GetRangeValue() override {
        // An aliasing pointer: it points at the field but shares ownership of the whole asset. The
        // asset must therefore already be owned by a shared_ptr.
        return {this->shared_from_this(), &m_RangeValue};
    }

protected:
    Range m_RangeValue;
};

extern template class RangeVariable<int>;
extern template class RangeVariable<float>;
extern template class RangeVariable<Engine::Vector3>;
extern template class AuthoredRangeVariable<int, RangeIntValue>;
extern template class AuthoredRangeVariable<float, RangeFloatValue>;
extern template class AuthoredRangeVariable<Engine::Vector3, RangeVector3Value>;

class RangeIntVariable : public AuthoredRangeVariable<int, RangeIntValue> {};
class RangeFloatVariable : public AuthoredRangeVariable<float, RangeFloatValue> {};
class RangeVector3Variable : public AuthoredRangeVariable<Engine::Vector3, RangeVector3Value> {};
