#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/application/Application.h"
#include "engine/audio/SoundDevice.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Haptics.h"
#include "support/TempFolder.h"

/// A headless application that a test steps by hand. It has a data folder of its own, and sees the game's
/// content under whatever files the test writes.
class TestGame {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// Launches with no scene.
    explicit TestGame(std::function<void(Engine::TypeRegistry&)> registerTypes = nullptr);

    /// What the next Relaunch starts with.
    Engine::LaunchSettings& Settings() { return settings; }
    void Relaunch();
    void Quit() { application.reset(); }
    Engine::Application& App() { return application.value(); }

    void Step(int frames = 1, float secondsEach = frameSeconds);
    /// Steps as many frames as cover that much real time.
    void Wait(float seconds);

    // The pointer, in screen pixels from the bottom left. Each steps the frames that it takes.
    void Press(Engine::Vector2 point);
    void MoveTo(Engine::Vector2 point, int frames = 1);
    void Release();
    void Tap(Engine::Vector2 point);

    /// Adds a content file, such as "templates/lamp.yaml". The text may be indented as a whole.
    void Write(const std::string& file, std::string_view yaml);

    /// Instantiates a template written on the spot.
    Engine::Ref<Engine::SceneObject> Spawn(std::string_view yaml);

    /// The same, giving the first T in it.
    template <class T>
    Engine::Ref<T> Spawn(std::string_view yaml) {
        return Spawn(yaml)->GetComponentInChildren<T>(Engine::Search::IncludeInactive);
    }

    /// Loads an asset written on the spot; other content can refer to it by `name`.
    template <class T>
    Engine::Ref<T> Author(const std::string& name, std::string_view yaml) {
        Write("assets/" + name + ".yaml", yaml);
        return Engine::Content::Load<T>(name);
    }

    const std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    const std::shared_ptr<Engine::FakeDevice> device = std::make_shared<Engine::FakeDevice>();
    const std::shared_ptr<Engine::FakeSoundDevice> sound = std::make_shared<Engine::FakeSoundDevice>();
    const std::shared_ptr<Engine::FakeHapticDevice> haptics = std::make_shared<Engine::FakeHapticDevice>();

private:
    TempFolder folder;
    Engine::LaunchSettings settings;
    std::optional<Engine::Application> application;
    int spawnCount = 0;
};
