#pragma once

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace VantorGames::EditorUtil {

/// Settings for tools that take store pictures of a scene. It does nothing in the game.
class ScreenShotHelper : public Engine::Component {
public:
    /// One picture: its size in pixels, and where it goes.
    struct ScreenShotConfiguration {
        static void Describe(Engine::Type<ScreenShotConfiguration>& type);

        int width = 0;
        int height = 0;
        std::string destinationFolder;
    };

    static void Describe(Engine::Type<ScreenShotHelper>& type);

private:
    std::vector<ScreenShotConfiguration> screenShotConfigurations;
    Engine::Key captureKeyCode = Engine::Key::Backslash;
    Engine::Vector3 overcanvasPositionOffset{9999};
};

}  // namespace VantorGames::EditorUtil
