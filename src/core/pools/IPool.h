#pragma once

#include "engine/object/Ref.h"

/// A store of objects to use again.
template <class T>
class IPool {
public:
    virtual ~IPool() = default;

    /// How many are waiting.
    virtual int Count() const = 0;
    /// Destroys those that are waiting.
    virtual void Clear() = 0;
    virtual Engine::Ref<T> Get() = 0;
    virtual void Release(Engine::Ref<T> item) = 0;
};

/// One such store for each key.
template <class TKey, class TValue>
class IDictionaryPool {
public:
    virtual ~IDictionaryPool() = default;

    /// How many keys there are.
    virtual int DictionaryCount() const = 0;
    virtual int CountAll() const = 0;
    virtual int Count(const TKey& key) const = 0;
    virtual void Clear(const TKey& key) = 0;
    virtual void Clear() = 0;
    virtual Engine::Ref<TValue> Get(const TKey& key) = 0;
    virtual void Release(const TKey& key, Engine::Ref<TValue> value) = 0;
};
