#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

/// A load or an unload that takes a few frames.
struct SceneOperation {
    float progress = 0;  ///< From 0 to 1; a load rests at 0.9 while it may not activate.
    bool isDone = false;
    bool hasFailed = false;  ///< The reason is in the log.
    bool allowSceneActivation = true;
    int priority = 0;  ///< Among several under way, the highest goes first in each frame.
    CallbackList<> completed;
};

/// The loaded scenes. A scene's name is its file's path under content/scenes, without ".yaml".
namespace Scenes {

/// Loads a scene now. In single mode it replaces the others, which are gone before it wakes, and becomes the
/// active one. A scene with a mistake throws DataError and changes nothing.
Ref<Scene> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

/// Empty when no scene of that name is loaded.
Ref<Scene> Find(std::string_view name);

/// The scene that new objects go into. There always is one, if need be without a name.
Ref<Scene> Active();
void SetActive(Ref<Scene> scene);

/// Takes the object, as a root, out of reach of loading and unloading.
void KeepAcrossLoads(Ref<SceneObject> object);

/// In the order of loading, the holder of the kept objects first.
std::vector<Ref<Scene>> All();

// For the application's frame.
void RunOperations();
void UnloadAll();

}  // namespace Scenes

/// The first component of that class or interface in any loaded scene. It walks every object: keep the
/// result.
template <class T>
Ref<T> FindOfType(Search search = Search::ActiveOnly) {
    for (const Ref<Scene> scene : Scenes::All()) {
        if (const Ref<T> found = scene->Top().GetComponentInChildren<T>(search)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllOfType(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const Ref<Scene> scene : Scenes::All()) {
        const std::vector<Ref<T>> found = scene->Top().GetComponentsInChildren<T>(search);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

}  // namespace Engine
