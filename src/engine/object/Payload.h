#pragma once

#include <initializer_list>
#include <vector>

#include "engine/object/Value.h"

namespace Engine {

/// The values that go with an event, read by position: `Payload{truck, 3}`.
class Payload {
public:
    Payload() = default;
    Payload(std::initializer_list<Value> values) : values(values) {}

    int Size() const { return static_cast<int>(values.size()); }
    bool IsEmpty() const { return values.empty(); }
    void Add(Value value) { values.push_back(std::move(value)); }

    /// None beyond the end.
    const Value& operator[](int index) const;

    /// As Value::TryGet; nothing beyond the end.
    template <class T>
    auto TryGet(int index) const {
        return (*this)[index].TryGet<T>();
    }

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

private:
    std::vector<Value> values;
};

}  // namespace Engine
