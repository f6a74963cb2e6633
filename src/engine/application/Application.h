#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/services/RemoteSettings.h"

namespace Engine {

class DataFolderLock;
class IClock;
class IDevice;
class IHapticDevice;
class IHttpClient;
class ISoundDevice;
class IGraphics;
class TypeRegistry;

/// What the engine asks of the machine. Whatever is left empty is served by a null back end, so an empty Host
/// gives a headless game.
struct Host {
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IDevice> device;
    std::shared_ptr<ISoundDevice> sound;
    std::shared_ptr<IHapticDevice> haptics;
    std::shared_ptr<IGraphics> graphics;
    std::shared_ptr<IHttpClient> http;
};

/// What makes the application one game rather than another.
struct GameDefinition {
    std::function<void(TypeRegistry&)> registerTypes;
    /// Runs when everything of the engine is ready, and no scene is loaded yet.
    std::function<void()> beforeFirstScene;
    std::string firstScene;  ///< Empty: none.
};

struct LaunchSettings {
    GameDefinition game;
    Host host;
    std::vector<std::filesystem::path> contentFolders;  ///< A file in an earlier one hides a later one's.
    std::filesystem::path dataFolder;
    Vector2Int screenSize = Screen::defaultSize;
    uint64_t seed = 1;
    /// What the player set on the command line for this run, such as the address of a web service.
    SettingsTable options;
};

/// One run of the game, from launch to quit. There is one at a time, and nothing of it survives into the next
/// but what it stored.
class Application {
public:
    /// Launches. Throws DataFolderInUse, or DataError when the first scene cannot be loaded.
    explicit Application(LaunchSettings settings);
    /// Quits: pauses, tells the game, destroys every scene and stores the preferences.
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs one frame that took `realSeconds`. While the application is paused, nothing happens.
    void Step(float realSeconds);
    /// Draws things as they stand, also while paused or with Rendering switched off.
    static void Draw();

    // Between frames. The game hears of changes only.
    void SetFocused(bool value);
    void SetPaused(bool value);
    bool IsPaused() const { return isPaused; }

    /// Where the player's state lives.
    static const std::filesystem::path& DataFolder();
    /// One of the launch options; empty when it was not given.
    static std::string Option(std::string_view key);

private:
    void Launch(const LaunchSettings& settings);
    static void FinishFrame();
    static void ShutDown();

    std::unique_ptr<DataFolderLock> dataFolderLock;
    bool isFocused = true;
    bool isPaused = false;
};

}  // namespace Engine
