/*
 * Pools objects in one first-in, first-out queue per key. Get draws from the key's queue and
 * refills it first when it is empty; a refill passes each new object through Release, so new and
 * returned objects enter the same way. Subclasses create and destroy the objects and choose the
 * keys to fill at the start.
 */
#pragma once

#include <map>

#include "core/pools/BasePoolSO.h"
#include "core/pools/IPool.h"

/// A pool asset with one queue of objects for each key.
template <class TKey, class TValue>
class DictionaryObjectPoolSO : public BasePoolSO<TValue>, public IDictionaryPool<TKey, TValue> {
public:
    // A key whose queue has run empty still counts, since Get and Clear(key) leave its entry in
    // the map.
    int DictionaryCount() const override { return static_cast<int>(m_PoolDictionary.size()); }

    int CountAll() const override {
        int count = 0;
        for (const auto& [key, queue] : m_PoolDictionary) {
            count += static_cast<int>(queue.size());
        }
        return count;
    }

    int Count(const TKey& key) const override {
        this->RequireInitialized();
        const auto found = m_PoolDictionary.find(key);
        return found == m_PoolDictionary.end() ? 0 : static_cast<int>(found->second.size());
    }

    void Clear(const TKey& key) override {
        // Count also checks initialization, and testing it first keeps operator[] from adding an
        // unknown key.
        if (Count(key) > 0) {
            // The queue is swapped out before anything is destroyed, so a callback that releases
            // an object fills the new queue and leaves this loop alone.
            DestroyAll(key, std::exchange(m_PoolDictionary[key], {}));
        }
    }

    void Clear() override {
        this->RequireInitialized();
        for (const auto& [key, queue] : std::exchange(m_PoolDictionary, {})) {
            DestroyAll(key, queue);
        }
    }

    Engine::Ref<TValue> Get(const TKey& key) override {
        if (Count(key) == 0) {
            RefillPool(key);
        }
        // With a prewarm count of 0 the refill adds nothing, and TakeOldest throws.
        return this->TakeOldest(m_PoolDictionary[key]);
    }

    void Release(const TKey& key, Engine::Ref<TValue> value) override {
        this->RequireInitialized();
        // Runs before the object is queued: on the first release for a key, the callback still
        // sees a count of 0.
        this->m_OnReturnToPool(value);
        m_PoolDictionary[key].push_back(value);
    }

    virtual void RefillPool(const TKey& key) {
        this->RequireInitialized();
        for (int i = 0; i < this->m_PrewarmCount; ++i) {
            const Engine::Ref<TValue> value = InstantiateMethod(key);
            this->m_OnCreatePoolingItem(value);
            // New objects get the create callback and then the return one. With a prewarm count of
            // 10, Get on an empty key makes ten and leaves nine.
            Release(key, value);
        }
    }

    /// Refills the keys that are to be ready from the start.
    virtual void RefillAllPool() = 0;

protected:
    virtual Engine::Ref<TValue> InstantiateMethod(const TKey& key) = 0;
    virtual void DestroyMethod(const TKey& key, Engine::Ref<TValue> value) = 0;

private:
    using Queue = typename BasePoolSO<TValue>::Queue;

    void Prewarm() override { RefillAllPool(); }

    void DestroyAll(const TKey& key, const Queue& queue) {
        for (const Engine::Ref<TValue> value : queue) {
            this->m_OnDestroyPoolingItem(value);
            DestroyMethod(key, value);
        }
    }

    std::map<TKey, Queue> m_PoolDictionary;
};
