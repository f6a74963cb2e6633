#pragma once

#include <vector>

#include "core/helpers/Singleton.h"

/// The base of a component of which several copies may be enabled in turn: the latest is the instance, and
/// the one that it displaced comes back when it is disabled.
template <class T>
class StackSingleton : public Engine::Component {
public:
    static void Describe(Engine::Type<StackSingleton>& type) { type.ExecutionOrder(singletonExecutionOrder); }

    /// Empty while the scenes hold none. The last copy stays the instance after it is disabled.
    static Engine::Ref<T> Instance() {
        if (!*m_Instance) {
            *m_Instance = Engine::FindOfType<T>();
        }
        return *m_Instance;
    }

    /// In place of a copy whose object is not active, the one displaced last takes over, if there is one.
    static void SetInstance(Engine::Ref<T> value) {
        if (Instance() == value) {
            return;
        }

        if (value && value->GetObject()->IsActiveInHierarchy()) {
            *m_Instance = value;
        } else if (!singletonStack->empty()) {
            *m_Instance = Pop();
        }
    }

protected:
    void OnEnable() override {
        if (const Engine::Ref<T> displaced = Instance()) {
            singletonStack->push_back(displaced);
        }
        SetInstance(Self());
    }

    void OnDisable() override {
        // Copies do not always go in the order they came: one that is displaced just gives up its turn.
        std::erase(*singletonStack, Self());
        if (*m_Instance == Self() && !singletonStack->empty()) {
            SetInstance(Pop());
        }
    }

private:
    Engine::Ref<T> Self() { return static_cast<T*>(this); }

    static Engine::Ref<T> Pop() {
        const Engine::Ref<T> top = singletonStack->back();
        singletonStack->pop_back();
        return top;
    }

    static inline Engine::Static<Engine::Ref<T>> m_Instance;
    static inline Engine::Static<std::vector<Engine::Ref<T>>> singletonStack;
};
