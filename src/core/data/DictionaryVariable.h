#pragma once

#include <iterator>
#include <utility>

#include "core/data/CollectionVariable.h"
#include "core/data/SerializedDictionary.h"
#include "core/helpers/DictionaryHelper.h"

/// A dictionary in an asset, which reports the pairs added and removed.
template <class TKey, class TValue>
class DictionaryVariable
    : public CollectionVariable<Quenloft::SerializedDataStructure::SerializedDictionary<TKey, TValue>,
                                std::pair<TKey, TValue>> {
public:
    using Dictionary = Quenloft::SerializedDataStructure::SerializedDictionary<TKey, TValue>;
    using Pair = std::pair<TKey, TValue>;

    /// Keeps the dictionary that it walks, should the variable be given another meanwhile.
    struct Iterator : decltype(std::declval<Dictionary&>().begin()) { std::shared_ptr<Dictionary> walked; };

    Iterator begin() const {
        const auto pairs = this->GetValue();
        return {pairs->begin(), pairs};
    }
    std::default_sentinel_t end() const { return {}; }

    int Count() const override { return this->GetValue()->Count(); }

    virtual void Add(const TKey& key, TValue value) { Add(Pair(key, std::move(value))); }

    /// A key that is already there throws std::invalid_argument.
    virtual void Add(const Pair& pair) {
        this->GetValue()->Add(pair);
        this->onItemAdded.Invoke(pair);
    }

    void Clear() override {
        this->GetValue()->Clear();
        this->onItemCleared.Invoke();
    }

    virtual bool Contains(const Pair& pair) const { return this->GetValue()->Contains(pair); }
    virtual bool ContainsKey(const TKey& key) const { return this->GetValue()->ContainsKey(key); }

    virtual bool Remove(const TKey& key) { return Remove(Pair(key, Get(key))); }

    /// Removes the pair's key whatever value it holds, and reports the pair given.
    virtual bool Remove(const Pair& pair) {
        const bool wasThere = this->GetValue()->Remove(pair);
        if (wasThere) {
            this->onItemRemoved.Invoke(pair);
        }
        return wasThere;
    }

    virtual bool TryGetValue(const TKey& key, TValue& value) const {
        return this->GetValue()->TryGetValue(key, value);
    }

    /// TValue's default when the key is missing.
    virtual TValue Get(const TKey& key) const { return DictionaryHelper::Get(*this->GetValue(), key); }
    const TValue operator[](const TKey& key) const { return Get(key); }

    /// Overwriting a value tells nobody; a new key is added as by Add.
    virtual void Set(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            this->GetValue()->Set(key, std::move(value));
        } else {
            Add(key, std::move(value));
        }
    }
};
