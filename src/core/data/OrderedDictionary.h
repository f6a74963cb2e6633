#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/data/DefaultEquality.h"
#include "engine/base/Log.h"

namespace Quenloft::SerializedDataStructure {

/// A hash table that is walked in the order its keys were added; after a removal, the next pair added takes
/// the place freed last. A reference to a value stays good until its own pair is removed.
template <class TKey, class TValue>
class OrderedDictionary {
    using Entry = std::pair<const TKey, TValue>;
    using Slots = std::deque<std::optional<Entry>>;

    /// Goes by position, so that a change to the dictionary during a walk cannot leave it dangling.
    template <class Walked>
    class Iterator {
    public:
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Walked& slots) : slots(&slots) { SkipFreePlaces(); }

        auto& operator*() const { return slots->at(place).value(); }
        auto* operator->() const { return &**this; }

        Iterator& operator++() {
            ++place;
            SkipFreePlaces();
            return *this;
        }
        void operator++(int) { ++*this; }

        bool operator==(std::default_sentinel_t) const { return place >= slots->size(); }

    private:
        void SkipFreePlaces() {
            while (place < slots->size() && !(*slots)[place]) {
                ++place;
            }
        }

        Walked* slots = nullptr;
        size_t place = 0;
    };

public:
    using key_type = TKey;
    using mapped_type = TValue;
    using Pair = std::pair<TKey, TValue>;

    OrderedDictionary() = default;
    OrderedDictionary(const OrderedDictionary&) = default;
    OrderedDictionary(OrderedDictionary&&) = default;

    OrderedDictionary(std::initializer_list<Pair> pairs) {
        for (const Pair& pair : pairs) {
            Add(pair);
        }
    }

    /// By value, because pairs with a constant key cannot be assigned one by one.
    OrderedDictionary& operator=(OrderedDictionary other) {
        slots.swap(other.slots);
        places.swap(other.places);
        freePlaces.swap(other.freePlaces);
        return *this;
    }

    /// A missing key throws std::out_of_range: Set is what adds one.
    TValue& operator[](const TKey& key) { return slots[PlaceOf(key)]->second; }
    const TValue& operator[](const TKey& key) const { return slots[PlaceOf(key)]->second; }

    /// Overwrites the key's value, or adds the pair.
    void Set(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            (*this)[key] = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    /// A key that is already there throws std::invalid_argument.
    void Add(const TKey& key, TValue value) {
        const size_t place = freePlaces.empty() ? slots.size() : freePlaces.back();
        if (!places.try_emplace(key, place).second) {
            throw std::invalid_argument("The dictionary already holds that key");
        }

        if (freePlaces.empty()) {
            slots.emplace_back();
        } else {
            freePlaces.pop_back();
        }
        slots[place].emplace(key, std::move(value));
    }

    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    /// Returns whether the key was there.
    bool Remove(const TKey& key) {
        const auto removed = places.extract(key);
        if (removed) {
            slots[removed.mapped()].reset();
            freePlaces.push_back(removed.mapped());
        }
        return !removed.empty();
    }

    /// Removes the pair's key, whatever value it holds.
    bool Remove(const Pair& pair) { return Remove(pair.first); }

    void Clear() { *this = OrderedDictionary(); }

    int Count() const { return static_cast<int>(places.size()); }
    bool ContainsKey(const TKey& key) const { return places.contains(key); }

    bool Contains(const Pair& pair) const {
        return ContainsKey(pair.first) && DefaultEquals((*this)[pair.first], pair.second);
    }

    /// False and TValue's default when the key is missing.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = places.find(key);
        value = found == places.end() ? TValue{} : slots[found->second]->second;
        return found != places.end();
    }

    /// A copy, so the dictionary may be changed while it is walked.
    std::vector<TKey> Keys() const { return Collect<TKey>(&Entry::first); }
    std::vector<TValue> Values() const { return Collect<TValue>(&Entry::second); }

    /// A bad index or too little room is logged, and nothing is copied.
    void CopyTo(std::span<Pair> array, int arrayIndex) const {
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) {
            Engine::Log::Exception(std::out_of_range("The array has no room for the dictionary's pairs"));
            return;
        }
        for (const Entry& entry : *this) {
            array[arrayIndex++] = entry;
        }
    }

    auto begin() { return Iterator<Slots>(slots); }
    auto begin() const { return Iterator<const Slots>(slots); }
    std::default_sentinel_t end() const { return {}; }

private:
    size_t PlaceOf(const TKey& key) const {
        const auto found = places.find(key);
        if (found == places.end()) {
            throw std::out_of_range("The dictionary does not hold that key");
        }
        return found->second;
    }

    template <class Item, class Member>
    std::vector<Item> Collect(Member member) const {
        std::vector<Item> items;
        items.reserve(places.size());
        for (const Entry& entry : *this) {
            items.push_back(entry.*member);
        }
        return items;
    }

    Slots slots;
    std::unordered_map<TKey, size_t> places;
    std::vector<size_t> freePlaces;
};

}  // namespace Quenloft::SerializedDataStructure
