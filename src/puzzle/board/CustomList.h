#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/content/Type.h"

namespace Carrowind {

/// A list whose reading by index is forgiving: outside the list it gives the empty value instead of failing.
/// The board's grid is one of these, so that a look-up next to its border simply finds nothing.
template <class T>
class CustomList {
public:
    static void Describe(Engine::Type<CustomList>& type) { type.Field("list", &CustomList::list); }

    /// The empty value below 0 and from the count on.
    T operator[](int index) const {
        if (index < 0 || index >= Count()) {
            return T{};
        }
        return list[static_cast<size_t>(index)];
    }

    /// These fail on a bad index, as the inner list does.
    void Set(int index, T value) { list.at(static_cast<size_t>(index)) = std::move(value); }
    void Insert(int index, T value) {
        CheckPlace(index, Count());
        list.insert(list.begin() + index, std::move(value));
    }
    void RemoveAt(int index) {
        CheckPlace(index, Count() - 1);
        list.erase(list.begin() + index);
    }

    void Add(T value) { list.push_back(std::move(value)); }
    /// Takes out the first equal element, and tells whether there was one.
    bool Remove(const T& value) {
        const auto found = std::find(list.begin(), list.end(), value);
        if (found == list.end()) {
            return false;
        }
        list.erase(found);
        return true;
    }
    int Count() const { return static_cast<int>(list.size()); }
    void ForEach(const std::function<void(const T&)>& action) const {
        for (const T& element : list) {
            action(element);
        }
    }
    void Clear() { list.clear(); }

private:
    static void CheckPlace(int index, int last) {
        if (index < 0 || index > last) {
            throw std::out_of_range("index out of range");
        }
    }

    std::vector<T> list;
};

}  // namespace Carrowind
