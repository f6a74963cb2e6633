#pragma once

#include <deque>
#include <stdexcept>

#include "engine/content/Type.h"
#include "engine/scene/Transform.h"

/// What the pool assets share: the size of a refill, where new objects go, and the user's callbacks.
template <class T>
class BasePoolSO : public Engine::Asset {
public:
    using Callback = Engine::Listener<Engine::Ref<T>>;

    static constexpr const char* k_NotInitYetExceptionMessage = "Pool has not been initialized yet!";

    static void Describe(Engine::Type<BasePoolSO>& type) {
        type.Field("prewarmCount", &BasePoolSO::m_PrewarmCount);
    }

    bool IsInitialized() const { return isInitialized; }

    /// Fills the pool, which throws std::logic_error when it is used before this. Only the first call counts.
    virtual void InitializePool(Engine::Ref<Engine::Transform> anchoredTransform,
                                Callback onCreatePoolingItem = nullptr, Callback onTakeFromPool = nullptr,
                                Callback onReturnToPool = nullptr, Callback onDestroyPoolingItem = nullptr) {
        if (std::exchange(isInitialized, true)) {
            return;
        }

        m_AnchoredTransform = anchoredTransform;
        m_OnCreatePoolingItem = std::move(onCreatePoolingItem);
        m_OnTakeFromPool = std::move(onTakeFromPool);
        m_OnReturnToPool = std::move(onReturnToPool);
        m_OnDestroyPoolingItem = std::move(onDestroyPoolingItem);
        Prewarm();
    }

protected:
    using Queue = std::deque<Engine::Ref<T>>;

    void RequireInitialized() const {
        if (!isInitialized) {
            throw std::logic_error(k_NotInitYetExceptionMessage);
        }
    }

    /// The parent of new objects; none puts them at the root.
    Engine::Ref<Engine::SceneObject> Anchor() const {
        return m_AnchoredTransform ? m_AnchoredTransform->GetObject() : nullptr;
    }

    Engine::Ref<T> TakeOldest(Queue& queue) const {
        if (queue.empty()) {
            throw std::logic_error("The pool " + Name() + " is empty, and its prewarm count makes nothing");
        }

        const Engine::Ref<T> item = queue.front();
        queue.pop_front();
        m_OnTakeFromPool(item);
        return item;
    }

    int m_PrewarmCount = 10;
    Engine::Ref<Engine::Transform> m_AnchoredTransform;
    Callback m_OnCreatePoolingItem;
    Callback m_OnTakeFromPool;
    Callback m_OnReturnToPool;
    Callback m_OnDestroyPoolingItem;

private:
    virtual void Prewarm() = 0;

    bool isInitialized = false;
};
