#pragma once

#include <string_view>

#include "core/helpers/Singleton.h"
#include "engine/object/CallbackList.h"

namespace VantorGames::GameManagement {

/// The root of the managers that last as long as the application.
class GameManager : public Singleton<GameManager> {
public:
    /// The start-up event. A listener that comes too late for it is called as it is added.
    class SpawnEvent {
    public:
        void Add(Engine::Listener<> listener);
        void Remove(const Engine::Listener<>& listener) { listeners->Remove(listener); }

    private:
        friend class GameManager;

        Engine::Static<Engine::CallbackList<>> listeners;
    };

    /// Of the resource, and of its instance.
    static constexpr std::string_view k_GameManagerName = "GameManager";

    static SpawnEvent onSpawnCompleted;

    /// Makes the managers from their resource. The application runs this before its first scene.
    static void Spawn();
    static bool IsSpawned();

private:
    static constexpr std::string_view k_DebugTag = "GameManager";

    static inline Engine::Static<bool> isSpawning;
};

}  // namespace VantorGames::GameManagement
