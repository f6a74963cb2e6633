#pragma once

#include <map>
#include <memory>
#include <stack>
#include <string>
#include <string_view>

#include "core/helpers/Singleton.h"
#include "engine/object/Listener.h"
#include "engine/scene/Scenes.h"
#include "shell/startup/SceneName.h"
#include "shell/startup/SceneOperationTasks.h"

namespace VantorGames::GameManagement {

/// Loads and unloads scenes, one load at a time, and keeps the way back. Every step is told on the bus with
/// a SceneManagementEventCode. The operations are static; the one instance, which must be kept across scene
/// loads, is where a load in one go waits for its next frame.
class SceneManager : public Singleton<SceneManager> {
public:
    enum class Status { Succeeded, Failed };

    /// What a load is asked to do. The stack and the events hand the same request around.
    class LoadSceneRequest : public Engine::Record {
    public:
        std::string destinationSceneName;
        std::string originSceneName;  ///< The active scene when the request was made.
        Engine::LoadSceneMode mode = Engine::LoadSceneMode::Single;
        bool isPushToStack = false;
        bool isSetActiveScene = false;
    };

    struct LoadSceneResponse {
        Status status = Status::Succeeded;
        std::string errorMessage;  ///< Empty on success.
    };

    using Request = std::shared_ptr<LoadSceneRequest>;
    using Callback = Engine::Listener<const LoadSceneResponse&>;

    static Request CreateLoadSceneRequest(std::string destinationSceneName, Engine::LoadSceneMode mode,
                                          bool isPushToStack, bool isSetActiveScene);

    /// Loads in one go; the callback hears one frame later. A refused load answers at once, and changes
    /// nothing.
    static void LoadScene(std::string sceneName, Engine::LoadSceneMode mode, bool isPushToStack,
                          bool isSetActiveScene, Callback callback = nullptr);
    static void LoadScene(SceneName sceneName, Engine::LoadSceneMode mode, bool isPushToStack,
                          bool isSetActiveScene, Callback callback = nullptr);
    static void LoadScene(Request request, Callback callback = nullptr);

    /// Loads over a few frames. Empty when refused.
    static std::shared_ptr<LoadSceneAsyncTask> LoadSceneAsync(std::string sceneName,
                                                              Engine::LoadSceneMode mode, bool isPushToStack,
                                                              bool isSetActiveScene,
                                                              Callback callback = nullptr);
    static std::shared_ptr<LoadSceneAsyncTask> LoadSceneAsync(Request request, Callback callback = nullptr);

    /// Unloads the request's destination, and makes its origin the active scene again.
    static std::shared_ptr<UnloadSceneAsyncTask> UnloadSceneAsync(Request request,
                                                                  Engine::Listener<> callback = nullptr);

    /// Undoes the last load that was pushed; with none, does nothing.
    static void BackToPreviousScene(Engine::Listener<> callback = nullptr);
    static std::shared_ptr<IAsyncTask<>> BackToPreviousSceneAsync(Engine::Listener<> callback = nullptr);

    static Engine::Ref<Engine::Scene> GetActiveScene() { return Engine::Scenes::Active(); }

    /// While a load is under way.
    static bool IsLoadingScene() { return *s_IsLoadingScene; }
    static int StackCount() { return static_cast<int>(s_LoadSceneRequestStack->size()); }

private:
    static constexpr std::string_view k_DebugTag = "SceneManager";

    /// Answers a refusal; true when the load may go ahead.
    static bool Validate(const LoadSceneRequest& request, const Callback& callback);
    /// A load in one go waits for its next frame on the instance: without one it is refused, with an error.
    static bool HasInstanceToWaitOn(const LoadSceneRequest& request, const Callback& callback);
    static void Accept(const Request& request);
    /// Undoes Accept for a load that the engine could not do.
    static void Fail(const Request& request, const Callback& callback, std::string message);
    static void CompleteLoad(const Request& request, const Callback& callback);
    static Engine::Routine CompleteNextFrame(Request request, Callback callback);
    static Request PopRequest();

    static inline Engine::Static<bool> s_IsLoadingScene;
    static inline Engine::Static<std::stack<Request>> s_LoadSceneRequestStack;
    static inline Engine::Static<std::map<Request, std::shared_ptr<LoadSceneAsyncTask>>>
        s_LoadSceneAsyncTaskDictionary;
};

}  // namespace VantorGames::GameManagement
