#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/application/Application.h"
#include "engine/audio/SoundDevice.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Graphics.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Haptics.h"
#include "engine/storage/ScratchFolder.h"
#include "host/window/PlayArea.h"

namespace Engine {
class OffscreenGraphics;
}

namespace Playtest {

struct DriverOptions {
    std::optional<std::filesystem::path> dataFolder;  ///< None: a fresh one, removed afterwards.
    std::uint64_t seed = 1;
    Engine::Vector2Int windowSize = Engine::Screen::defaultSize;
    std::optional<std::filesystem::path> contentOverlay;  ///< Its files hide the game's own.
    std::optional<std::string> firstScene;                ///< In place of the game's own.
    Engine::SettingsTable launchOptions;                  ///< As the game's command line gives them.
};

/// The real game, with its real content, on a stepped clock. It acts only as a player can, and needs no GL
/// until the first screenshot. Points are window pixels from the top left. One driver runs at a time.
class Driver {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// Launches. Throws as Engine::Application does.
    explicit Driver(const DriverOptions& options = {});

    /// While the game is paused, only the wall clock moves.
    void Step(int frames = 1, float secondsEach = frameSeconds);
    void Wait(double seconds);
    /// Since the driver was made, across relaunches.
    long FrameCount() const { return frameCount; }
    /// Called after each frame with the seconds that the game took to update it, as the clock on the wall
    /// measured them.
    void OnFrame(std::function<void(double updateSeconds)> observer) { frameObserver = std::move(observer); }
    /// Where the pointer was last, in window pixels.
    Engine::Vector2 PointerAt() const { return pointer; }

    // Each steps the frames that it takes. A paused game gets no input.
    void Press(Engine::Vector2 point);
    void MoveTo(Engine::Vector2 point, int frames = 1);
    void Release();
    void Tap(Engine::Vector2 point);
    /// Taps the centre of the visible object whose path ends so. Throws when there is none.
    void Tap(std::string_view name);
    /// Comes to rest before it lets go, so it flings nothing.
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    void Type(std::string text);
    void PressKey(Engine::Key key);

    /// Lets go of the pointer.
    void Pause();
    void Resume();
    /// Quits, and starts again on the same data.
    void Relaunch();
    /// After this only Relaunch and the error count are of use.
    void Quit();

    /// The whole window as it would look now. It does not move the game on.
    Engine::Bitmap Screenshot();
    /// Draws the frame with the real renderer and waits until it is drawn.
    Engine::RenderStats Draw();

    /// How many errors, failed assertions and exceptions have been logged.
    int ErrorCount() const { return *errorCount; }

    const Engine::PlayArea area;
    // The machine, which outlasts a relaunch.
    const std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    const std::shared_ptr<Engine::FakeDevice> device = std::make_shared<Engine::FakeDevice>();
    const std::shared_ptr<Engine::FakeSoundDevice> sound = std::make_shared<Engine::FakeSoundDevice>();
    const std::shared_ptr<Engine::FakeHapticDevice> haptics = std::make_shared<Engine::FakeHapticDevice>();

private:
    void Post(Engine::InputEvent event);
    void PostPointer(Engine::InputEvent::Kind kind, Engine::Vector2 point);

    const std::shared_ptr<std::atomic<int>> errorCount = std::make_shared<std::atomic<int>>();
    Engine::LogSubscription errorCounter;
    std::optional<Engine::ScratchFolder> scratchData;
    Engine::Vector2Int windowSize;
    Engine::LaunchSettings settings;
    std::shared_ptr<Engine::OffscreenGraphics> graphics;
    std::optional<Engine::Application> application;
    Engine::Vector2 pointer;
    long frameCount = 0;
    std::function<void(double)> frameObserver;
};

}  // namespace Playtest
