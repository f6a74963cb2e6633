/*
 * Carries out scene loads and unloads and tells the caller's callback and the event bus about
 * them. A load must pass Validate, then Accept marks it as under way and pushes it if asked, and
 * CompleteLoad or Fail ends it and clears the mark. Going back pops the newest request and,
 * depending on its mode, unloads its scene or loads its origin. The loading flag, the request
 * stack and the task dictionary are static and shared by these operations.
 */
#include "shell/startup/SceneManager.h"

#include <fmt/format.h>

#include "core/events/GameEventHandler.h"
#include "core/logging/VGDebug.h"
#include "engine/base/Enum.h"
#include "engine/content/Content.h"
#include "shell/startup/SceneManagementEventCode.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace VantorGames::GameManagement {
namespace {

bool IsLoaded(std::string_view sceneName) {
    const Ref<Scene> scene = Scenes::Find(sceneName);
    // A scene can be found by name before it has finished loading, so being found is not enough.
    return scene && scene->IsLoaded();
}

void Answer(const SceneManager::Callback& callback, SceneManager::Status status, std::string message = {}) {
    callback({status, std::move(message)});
}

void Raise(SceneManagementEventCode code, Payload payload) {
    GameEventHandler::Invoke(code, payload);
}

}  // namespace

SceneManager::Request SceneManager::CreateLoadSceneRequest(std::string destinationSceneName,
                                                           LoadSceneMode mode, bool isPushToStack,
                                                           bool isSetActiveScene) {
    auto request = std::make_shared<LoadSceneRequest>();
    request->destinationSceneName = std::move(destinationSceneName);
    // Read now, because a Single load replaces this scene, and its name is what the way back
    // needs. With no active scene the origin is an empty name.
    const Ref<Scene> active = GetActiveScene();
    request->originSceneName = active ? active->Name() : std::string();
    request->mode = mode;
    request->isPushToStack = isPushToStack;
    request->isSetActiveScene = isSetActiveScene;
    return request;
}

void SceneManager::LoadScene(std::string sceneName, LoadSceneMode mode, bool isPushToStack,
                             bool isSetActiveScene, Callback callback) {
    LoadScene(CreateLoadSceneRequest(std::move(sceneName), mode, isPushToStack, isSetActiveScene), callback);
}

void SceneManager::LoadScene(SceneName sceneName, LoadSceneMode mode, bool isPushToStack,
                             bool isSetActiveScene, Callback callback) {
    LoadScene(NameOf(sceneName), mode, isPushToStack, isSetActiveScene, callback);
}

void SceneManager::LoadScene(Request request, Callback callback) {
    // The second check runs only if the first passes, so a refused request gets one answer. Both
    // come before Accept, which is what leaves the flag and the stack untouched.
    if (!Validate(*request, callback) || !HasInstanceToWaitOn(*request, callback)) {
        return;
    }

    Accept(request);
    try {
        Scenes::Load(request->destinationSceneName, request->mode);
    } catch (const std::exception& error) {
        Fail(request, callback, error.what());
        return;
    }
    // The loading flag stays set until this routine resumes, so a second load asked for in the
    // same frame is refused.
    Instance()->StartRoutine(CompleteNextFrame(request, callback));
    Raise(SceneManagementEventCode::OnLoadSceneStarted,
          {request->destinationSceneName, request->originSceneName, request, nullptr});
}

std::shared_ptr<LoadSceneAsyncTask> SceneManager::LoadSceneAsync(std::string sceneName, LoadSceneMode mode,
                                                                 bool isPushToStack, bool isSetActiveScene,
                                                                 Callback callback) {
    return LoadSceneAsync(CreateLoadSceneRequest(std::move(sceneName), mode, isPushToStack, isSetActiveScene),
                          callback);
}

std::shared_ptr<LoadSceneAsyncTask> SceneManager::LoadSceneAsync(Request request, Callback callback) {
    // No instance is needed here: completion comes from the operation's own event, not from a
    // routine.
    if (!Validate(*request, callback)) {
        return nullptr;
    }

    Accept(request);
    const std::shared_ptr<SceneOperation> operation =
        Scenes::LoadAsync(request->destinationSceneName, request->mode);
    operation->allowSceneActivation = true;
    operation->priority = 100;
    // Subscribed before the task is made, so that the manager is done before the task's listeners hear.
    operation->completed.Add(Listener<>::Unowned([request, callback, operation] {
        if (operation->hasFailed) {
            Fail(request, callback,
                 fmt::format("The scene {} could not be loaded", request->destinationSceneName));
        } else {
            CompleteLoad(request, callback);
        }
    }));
    auto task = std::make_shared<LoadSceneAsyncTask>(operation);

    (*s_LoadSceneAsyncTaskDictionary)[request] = task;
    Raise(SceneManagementEventCode::OnLoadSceneStarted,
          {request->destinationSceneName, request->originSceneName, request, task});
    return task;
}

// Leaves the loading flag and the request stack alone; the two ways back pop the request before
// they call this.
std::shared_ptr<UnloadSceneAsyncTask> SceneManager::UnloadSceneAsync(Request request, Listener<> callback) {
    Raise(SceneManagementEventCode::OnStartUnloadScene, {request->destinationSceneName, request});

    const std::shared_ptr<SceneOperation> operation = Scenes::UnloadAsync(request->destinationSceneName);
    operation->completed.Add(Listener<>::Unowned([request, callback] {
        Content::ReleaseUnused();
        // The origin may itself have been unloaded in the meantime, so it is made active only if
        // it is still loaded.
        if (const Ref<Scene> origin = Scenes::Find(request->originSceneName); origin && origin->IsLoaded()) {
            Scenes::SetActive(origin);
        }
        callback();
        Raise(SceneManagementEventCode::OnUnloadSceneCompleted, {request->destinationSceneName, request});
    }));
    auto task = std::make_shared<UnloadSceneAsyncTask>(operation);

    Raise(SceneManagementEventCode::OnUnloadSceneStarted, {request->destinationSceneName, request, task});
    return task;
}

void SceneManager::BackToPreviousScene(Listener<> callback) {
    const Request request = PopRequest();
    if (!request) {
        return;
    }

    // An additive load left the origin in place, so removing the destination is enough. A Single
    // load replaced it, so the origin has to be loaded again.
    if (request->mode == LoadSceneMode::Additive) {
        UnloadSceneAsync(request, callback);
    } else {
        // Not pushed, or a second step back would return to the scene just left. After pushed
        // Single loads from A to B and B to C, the first step loads B and the next loads A. The
        // callback gets no status: it runs on a failed load too.
        LoadScene(request->originSceneName, LoadSceneMode::Single, false, true,
                  Callback::Unowned([callback](const LoadSceneResponse&) { callback(); }));
    }
    // Loads in one go have no entry here, and erasing a missing key does nothing.
    s_LoadSceneAsyncTaskDictionary->erase(request);
}

std::shared_ptr<IAsyncTask<>> SceneManager::BackToPreviousSceneAsync(Listener<> callback) {
    const Request request = PopRequest();
    if (!request) {
        return nullptr;
    }

    std::shared_ptr<IAsyncTask<>> task;
    if (request->mode == LoadSceneMode::Additive) {
        task = UnloadSceneAsync(request, callback);
    } else {
        // Returns null when the load is refused, so an empty result does not only mean an empty
        // stack.
        task = LoadSceneAsync(request->originSceneName, LoadSceneMode::Single, false, true,
                              Callback::Unowned([callback](const LoadSceneResponse&) { callback(); }));
    }
    s_LoadSceneAsyncTaskDictionary->erase(request);
    return task;
}

bool SceneManager::Validate(const LoadSceneRequest& request, const Callback& callback) {
    if (*s_IsLoadingScene) {
        Answer(callback, Status::Failed, "Another scene is being loaded in-progress");
        return false;
    }
    // This holds for both modes, so a Single load of a scene that is already loaded is refused and
    // does not restart it.
    if (IsLoaded(request.destinationSceneName)) {
        Answer(callback, Status::Failed,
               "This scene (" + request.destinationSceneName + ") has already been loaded");
        return false;
    }
    return true;
}

bool SceneManager::HasInstanceToWaitOn(const LoadSceneRequest& request, const Callback& callback) {
    if (Instance()) {
        return true;
    }
    // Without it a load in one go would never finish, and no other could start.
    const std::string message = "There is no SceneManager to load " + request.destinationSceneName + " with";
    VGDebug::LogError(message, k_DebugTag);
    Answer(callback, Status::Failed, message);
    return false;
}

void SceneManager::Accept(const Request& request) {
    *s_IsLoadingScene = true;
    if (request->isPushToStack) {
        s_LoadSceneRequestStack->push(request);
    }
    // Raised with the flag set and the stack updated: a listener that asks for another load from
    // here is refused, and StackCount already includes a pushed request.
    Raise(SceneManagementEventCode::OnStartLoadScene,
          {request->destinationSceneName, request->originSceneName, request});
}

void SceneManager::Fail(const Request& request, const Callback& callback, std::string message) {
    VGDebug::LogError(message, k_DebugTag);
    *s_IsLoadingScene = false;
    // Compared by pointer, so a failed load that was not pushed does not take away the way back of
    // an earlier one.
    if (!s_LoadSceneRequestStack->empty() && s_LoadSceneRequestStack->top() == request) {
        s_LoadSceneRequestStack->pop();
    }
    s_LoadSceneAsyncTaskDictionary->erase(request);
    // Answered last, with the flag cleared, so the callback can start another load at once.
    Answer(callback, Status::Failed, std::move(message));
}

void SceneManager::CompleteLoad(const Request& request, const Callback& callback) {
    // For a Single load isSetActiveScene has no effect here.
    if (request->mode == LoadSceneMode::Additive && request->isSetActiveScene) {
        if (const Ref<Scene> scene = Scenes::Find(request->destinationSceneName);
            scene && scene->IsLoaded()) {
            Scenes::SetActive(scene);
        }
    }
    *s_IsLoadingScene = false;
    // The callback comes before the event. If it starts another load, the bus hears that load's
    // start before this one's completion.
    Answer(callback, Status::Succeeded);
    Raise(SceneManagementEventCode::OnLoadSceneCompleted,
          {request->destinationSceneName, request->originSceneName, request});
}

// Both parameters are taken by value, since the routine outlives the call that started it and
// references could dangle after the wait.
Routine SceneManager::CompleteNextFrame(Request request, Callback callback) {
    co_await NextFrame();
    CompleteLoad(request, callback);
}

SceneManager::Request SceneManager::PopRequest() {
    if (s_LoadSceneRequestStack->empty()) {
        return nullptr;
    }
    // Copied out first, because pop destroys the entry and returns nothing.
    Request request = s_LoadSceneRequestStack->top();
    s_LoadSceneRequestStack->pop();
    return request;
}

}  // namespace VantorGames::GameManagement
