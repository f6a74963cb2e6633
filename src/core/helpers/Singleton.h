#pragma once

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/base/TypeName.h"
#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"

/// Managers wake before ordinary components.
inline constexpr int singletonExecutionOrder = -100;

/// The base of a manager component of which there is one: `class SoundManager : public
/// Singleton<SoundManager>`. A manager's own OnWake runs this one first, and returns if that has destroyed it
/// as a duplicate.
template <class T>
class Singleton : public Engine::Component {
public:
    static void Describe(Engine::Type<Singleton>& type) {
        type.ExecutionOrder(singletonExecutionOrder);
        type.Field("verbose", &Singleton::m_Verbose);
        type.Field("keepAlive", &Singleton::m_KeepAlive);
        type.Field("duplicateAllow", &Singleton::m_DuplicateAllow);
    }

    /// Empty while the scenes hold no active one; it is never made on demand.
    static Engine::Ref<T> Instance() {
        if (!*s_Instance) {
            *s_Instance = Engine::FindOfType<T>();
        }
        return *s_Instance;
    }

protected:
    void OnWake() override {
        const Engine::Ref<T> self = static_cast<T*>(this);
        if (!m_DuplicateAllow && *s_Instance && *s_Instance != self) {
            if (m_Verbose) {
                Engine::Log::Info("Destroy duplicate singleton {}", Engine::FullNameOf(typeid(T)));
            }
            Engine::DestroyNow(GetObject());
            return;
        }

        if (!m_DuplicateAllow && m_KeepAlive) {
            Engine::Scenes::KeepAcrossLoads(GetObject());
        }
        *s_Instance = self;
    }

    bool m_Verbose = true;
    bool m_KeepAlive = false;
    bool m_DuplicateAllow = false;

private:
    static inline Engine::Static<Engine::Ref<T>> s_Instance;
};
