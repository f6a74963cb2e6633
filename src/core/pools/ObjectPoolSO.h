/*
 * Pools objects in a single first-in, first-out queue. Get refills an empty queue before it takes
 * the front object, and a refill sends each new object through Release, as if it had been
 * returned. Subclasses supply the creation and destruction of an object.
 */
#pragma once

#include "core/pools/BasePoolSO.h"
#include "core/pools/IPool.h"

/// A pool asset of copies of one template, which hands out the one that has waited longest.
template <class T>
class ObjectPoolSO : public BasePoolSO<T>, public IPool<T> {
public:
    static void Describe(Engine::Type<ObjectPoolSO>& type) {
        type.template Base<BasePoolSO<T>>();
        type.Field("prefabObject", &ObjectPoolSO::m_PrefabObject);
        type.Operation("Clear", &ObjectPoolSO::Clear);
        type.Operation("Release", &ObjectPoolSO::Release);
    }

    int Count() const override { return static_cast<int>(m_PoolingQueue.size()); }

    void Clear() override {
        this->RequireInitialized();
        // Emptying the queue before the callbacks run means that an object released from one of
        // them waits in the new queue and is not destroyed here.
        for (const Engine::Ref<T> item : std::exchange(m_PoolingQueue, {})) {
            this->m_OnDestroyPoolingItem(item);
            DestroyMethod(item);
        }
    }

    Engine::Ref<T> Get() override {
        this->RequireInitialized();
        if (m_PoolingQueue.empty()) {
            RefillPool();
        }
        return this->TakeOldest(m_PoolingQueue);
    }

    void Release(Engine::Ref<T> item) override {
        this->RequireInitialized();
        m_PoolingQueue.push_back(item);
        // The object is already queued at this point, so the callback finds it included in Count.
        this->m_OnReturnToPool(item);
    }

    virtual void RefillPool() {
        this->RequireInitialized();
        for (int i = 0; i < this->m_PrewarmCount; ++i) {
            const Engine::Ref<T> item = InstantiateMethod();
            this->m_OnCreatePoolingItem(item);
            Release(item);
        }
    }

protected:
    virtual Engine::Ref<T> InstantiateMethod() = 0;
    virtual void DestroyMethod(Engine::Ref<T> item) = 0;

    Engine::Ref<T> m_PrefabObject;

private:
    // InitializePool calls this after it has set the flag and the callbacks, which RefillPool and
    // Release depend on.
    void Prewarm() override { RefillPool(); }

    typename BasePoolSO<T>::Queue m_PoolingQueue;
};
