/*
 * Puts two operations for buttons in front of SceneManager: one makes a pushed additive load, the
 * other undoes the newest pushed request, and neither acts while a load is under way.
 */
#include "shell/startup/SceneNavigator.h"

#include "engine/content/Type.h"
#include "engine/scene/Scenes.h"
#include "shell/startup/SceneManager.h"

using namespace Engine;

namespace VantorGames::GameManagement {

void SceneNavigator::Describe(Type<SceneNavigator>& type) {
    type.Operation("OpenOnTop", &SceneNavigator::OpenOnTop);
    type.Operation("Back", &SceneNavigator::Back);
}

void SceneNavigator::OpenOnTop(std::string sceneName) {
    // Being found is enough here, even if the scene is not loaded yet.
    if (SceneManager::IsLoadingScene() || Scenes::Find(sceneName)) {
        return;
    }
    SceneManager::LoadScene(std::move(sceneName), LoadSceneMode::Additive, true, true);
}

void SceneNavigator::Back() {
    if (!SceneManager::IsLoadingScene()) {
        SceneManager::BackToPreviousScene();
    }
}

}  // namespace VantorGames::GameManagement
