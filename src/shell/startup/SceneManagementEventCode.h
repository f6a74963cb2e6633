#pragma once

namespace VantorGames::GameManagement {

/// What the scene manager tells the bus, step by step. Scene names are strings, the request is the
/// LoadSceneRequest, a task the operation's LoadSceneAsyncTask or UnloadSceneAsyncTask.
enum class SceneManagementEventCode {
    OnStartLoadScene,        ///< [destination, origin, request]
    OnLoadSceneStarted,      ///< [destination, origin, request, load task or none for a load in one go]
    OnLoadSceneCompleted,    ///< [destination, origin, request]
    OnStartUnloadScene,      ///< [destination, request]
    OnUnloadSceneStarted,    ///< [destination, request, unload task]
    OnUnloadSceneCompleted,  ///< [destination, request]
};

}  // namespace VantorGames::GameManagement
