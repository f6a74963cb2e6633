#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace VantorGames::GameManagement {

/// Lets a button open a screen that is a scene of its own over the one that is playing, and go back from it.
/// The scene below keeps its state, and the screen on top takes the pointer for as long as it is open.
class SceneNavigator : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneNavigator>& type);

    /// Loads the scene on top, and remembers the way back. Nothing while a load is under way or while the
    /// scene is open already, so that a second tap opens no second copy.
    void OpenOnTop(std::string sceneName);
    /// Closes the scene that was opened last.
    void Back();
};

}  // namespace VantorGames::GameManagement
