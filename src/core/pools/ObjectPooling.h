#pragma once

#include <functional>
#include <vector>

#include "engine/object/Ref.h"

namespace VantorGames::Utils {

/// Keeps objects for reuse, and hands out the one that came back last. It makes them in batches, when it runs
/// empty. The pool is a member of whoever its callbacks refer to.
template <class T>
class ObjectPooling {
public:
    using InstantiateMethod = std::function<Engine::Ref<T>()>;
    using DestroyMethod = std::function<void(Engine::Ref<T>)>;
    using ResetState = std::function<void(Engine::Ref<T>)>;
    using PreAddToPool = std::function<void(Engine::Ref<T>)>;
    using PreLeavePool = std::function<void(Engine::Ref<T>)>;

    ObjectPooling(InstantiateMethod instantiateMethod, DestroyMethod destroyMethod,
                  ResetState resetMethod = nullptr, PreAddToPool preAddToPool = nullptr,
                  PreLeavePool preLeavePool = nullptr)
        : instantiateMethod(std::move(instantiateMethod)),
          destroyMethod(std::move(destroyMethod)),
          resetMethod(std::move(resetMethod)),
          preAddToPool(std::move(preAddToPool)),
          preLeavePool(std::move(preLeavePool)) {}

    /// How many objects one refill makes. A value below 1 is ignored.
    int PregenerateOffset() const { return pregenerateOffset; }
    void SetPregenerateOffset(int value) {
        if (value > 0) {
            pregenerateOffset = value;
        }
    }

    Engine::Ref<T> Get() {
        if (pool.empty()) {
            RefillPool();
        }

        const Engine::Ref<T> object = pool.back();
        pool.pop_back();
        CallIfSet(resetMethod, object);
        CallIfSet(preLeavePool, object);
        return object;
    }

    /// Takes any object, even one that is in the pool already.
    void Add(Engine::Ref<T> object) {
        CallIfSet(preAddToPool, object);
        CallIfSet(resetMethod, object);
        pool.push_back(object);
    }

    void RefillPool() {
        for (int i = 0; i < pregenerateOffset; ++i) {
            Add(instantiateMethod());
        }
    }

    /// Destroys what is waiting in the pool; objects that are in use are left alone.
    void DestroyPool() {
        while (!pool.empty()) {
            const Engine::Ref<T> object = pool.back();
            pool.pop_back();
            destroyMethod(object);
        }
    }

private:
    static void CallIfSet(const std::function<void(Engine::Ref<T>)>& callback, Engine::Ref<T> object) {
        if (callback) {
            callback(object);
        }
    }

    InstantiateMethod instantiateMethod;
    DestroyMethod destroyMethod;
    ResetState resetMethod;
    PreAddToPool preAddToPool;
    PreLeavePool preLeavePool;
    int pregenerateOffset = 10;
    std::vector<Engine::Ref<T>> pool;
};

}  // namespace VantorGames::Utils
