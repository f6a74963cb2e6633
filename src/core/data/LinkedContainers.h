#pragma once

#include <algorithm>
#include <list>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/data/DefaultEquality.h"
#include "engine/base/Log.h"

namespace Quenloft::DataStructure {

/// What the stack and the queue share. Both are walked and copied oldest item first, and taking from an empty
/// one is logged and gives T's default.
template <class T>
class LinkedContainer {
public:
    int Count() const { return static_cast<int>(linkedList.size()); }
    void Clear() { linkedList.clear(); }

    bool Contains(const T& item) const {
        return std::ranges::any_of(linkedList,
                                   [&item](const T& other) { return DefaultEquals(other, item); });
    }

    /// A bad index or too little room throws std::out_of_range.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) {
            throw std::out_of_range("The array has no room for the container's items");
        }
        std::ranges::copy(linkedList, array.begin() + arrayIndex);
    }

    std::vector<T> ToArray() const { return {begin(), end()}; }

    auto begin() const { return linkedList.begin(); }
    auto end() const { return linkedList.end(); }

protected:
    bool HasItemTo(const char* action) const {
        if (linkedList.empty()) {
            Engine::Log::Exception(std::out_of_range(fmt::format("There is no item to {}", action)));
        }
        return !linkedList.empty();
    }

    std::list<T> linkedList;
};

/// Last in, first out.
template <class T>
class Stack : public LinkedContainer<T> {
public:
    void Push(T item) { this->linkedList.push_back(std::move(item)); }
    T Peek() const { return this->HasItemTo("read") ? this->linkedList.back() : T{}; }

    T Pop() {
        T item = Peek();
        if (this->HasItemTo("remove")) {
            this->linkedList.pop_back();
        }
        return item;
    }
};

/// First in, first out.
template <class T>
class Queue : public LinkedContainer<T> {
public:
    void Enqueue(T item) { this->linkedList.push_back(std::move(item)); }
    T Peek() const { return this->HasItemTo("read") ? this->linkedList.front() : T{}; }

    T Dequeue() {
        T item = Peek();
        if (this->HasItemTo("remove")) {
            this->linkedList.pop_front();
        }
        return item;
    }
};

}  // namespace Quenloft::DataStructure
