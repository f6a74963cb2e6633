#pragma once

#include <string>
#include <utility>

/// One figure of something, such as its speed, with a label to show beside it.
template <class TId, class TValue>
class IStat {
public:
    virtual ~IStat() = default;

    virtual TId Id() const = 0;
    virtual std::string Label() const = 0;
    virtual TValue GetValue() const = 0;
};

/// The plainest stat: an id and a value, with no label of its own.
template <class TId, class TValue>
class Stat : public IStat<TId, TValue> {
public:
    Stat(TId id, TValue value) : m_Id(id), m_Value(std::move(value)) {}

    TId Id() const override { return m_Id; }
    std::string Label() const override { return "Example & No Implementation"; }
    TValue GetValue() const override { return m_Value; }

private:
    TId m_Id;
    TValue m_Value;
};
