/*
 * Starts the engine's services, runs them in a fixed order each frame, and takes them down again.
 * The services are global, so only one Application may exist at a time, and the constructor and
 * destructor share ShutDown to leave them ready for the next. Step is the frame: physics, game
 * code, animation, late code, drawing, then cleanup. The order of its calls decides what each part
 * sees of the others' work in the same frame.
 */
#include "engine/application/Application.h"

#include "engine/animation/Animator.h"
#include "engine/application/RegisterTypes.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Static.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Rendering.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/routines/Scheduler.h"
#include "engine/routines/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Clock.h"
#include "engine/services/Device.h"
#include "engine/services/Haptics.h"
#include "engine/services/Http.h"
#include "engine/services/Localization.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFiles.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Pointer.h"

namespace Engine {
namespace {

using Scheduler::Moment;

Static<std::filesystem::path> currentDataFolder;
Static<SettingsTable> launchOptions;
bool isRunning = false;

// A service that the host leaves null is not touched, so whatever was in use stays in use.
void Connect(const Host& host) {
    if (host.clock) {
        Clock::Use(host.clock);
    }
    if (host.device) {
        Device::Use(host.device);
    }
    if (host.graphics) {
        Rendering::Use(host.graphics);
    }
    if (host.sound) {
        Audio::Use(host.sound);
    }
    if (host.haptics) {
        Haptics::Use(host.haptics);
    }
    if (host.http) {
        Http::Use(host.http);
    }
}

}  // namespace

Application::Application(LaunchSettings settings) {
    // Thrown before anything is changed, so that the application already running is not disturbed.
    if (isRunning) {
        throw std::logic_error("Only one application can run at a time");
    }

    // Taken before `isRunning` is set: if the lock throws, the flag stays false and another launch
    // can be tried.
    dataFolderLock = std::make_unique<DataFolderLock>(settings.dataFolder);
    isRunning = true;
    try {
        Launch(settings);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so a launch that
        // stopped halfway is taken down here.
        ShutDown();
        throw;
    }
}

Application::~Application() {
    // The game hears of a pause before it hears of quitting, unless it was paused already.
    SetPaused(true);
    Lifecycle::TellApplicationQuit();
    ShutDown();
}

void Application::Launch(const LaunchSettings& settings) {
    Connect(settings.host);
    Screen::SetSize(settings.screenSize);
    Random::Seed(settings.seed);

    *currentDataFolder = settings.dataFolder;
    *launchOptions = settings.options;
    Preferences::Open(settings.dataFolder);
    SaveFiles::Open(settings.dataFolder);

    const GameDefinition& game = settings.game;
    // The engine's types, then the game's, and both before content is opened and the first scene
    // is loaded from it.
    RegisterTypes(Types());
    if (game.registerTypes) {
        game.registerTypes(Types());
    }
    Content::Open(settings.contentFolders);
    // Texts come from the last content folder: of two, the one at index 1.
    Localization::Load(settings.contentFolders.at(settings.contentFolders.size() - 1));

    if (game.beforeFirstScene) {
        Guarded(game.beforeFirstScene);
    }
    if (!game.firstScene.empty()) {
        // Beside what the hook has made, not in its place.
        Scenes::SetActive(Scenes::Load(game.firstScene, LoadSceneMode::Additive));
    }
}

void Application::Step(float realSeconds) {
    if (isPaused) {
        return;
    }

    Time::BeginFrame(realSeconds);
    Input::BeginFrame();
    Scenes::RunOperations();

    // May run several times in a frame or not at all, as Time decides.
    while (Time::NextPhysicsStep()) {
        Lifecycle::RunPhysicsStep();
        if (Physics::IsAutoSimulating() && Physics::HasWorld()) {
            Physics::Simulate(Time::Delta());
        }
        // After the simulation, so that routines waiting for a physics step find its results.
        Scheduler::Resume(Moment::PhysicsStep);
    }

    Pointer::Update();

    Lifecycle::RunPendingStarts();
    Lifecycle::RunFrame();
    Scheduler::Resume(Moment::Frame);
    Tweens::Update();
    // After the game's frame code and routines, so a trigger they set can be taken in this same
    // frame, and before the late frame, which sees the new pose.
    Animator::UpdateAll();
    ParticleSystem::UpdateAll();

    // Again, so that what this frame has made is not drawn before it has started.
    Lifecycle::RunPendingStarts();
    Lifecycle::RunLateFrame();
    Audio::Update();

    // Done even when nothing is drawn, so layout does not depend on rendering.
    Canvases::ForceUpdate();
    if (Rendering::IsEnabled()) {
        Draw();
    }

    Scheduler::Resume(Moment::EndOfFrame);
    FinishFrame();
}

void Application::Draw() {
    Rendering::Draw(Canvases::BuildDrawLists());
}

// Ends each frame, and ShutDown runs it once more for what unloading the scenes leaves behind.
void Application::FinishFrame() {
    Lifecycle::RunDeferredDestruction();
    Scheduler::Sweep();
    Lifecycle::ReleaseDestroyed();
    Preferences::Commit();
}

void Application::SetFocused(bool value) {
    // `exchange` stores the new value and returns the old one, so the game is told only of
    // changes.
    if (value != std::exchange(isFocused, value)) {
        Lifecycle::TellApplicationFocus(value);
    }
}

void Application::SetPaused(bool value) {
    if (value != std::exchange(isPaused, value)) {
        Haptics::Stop();
        Audio::SetSuspended(value);
        Lifecycle::TellApplicationPause(value);
        // No frame may ever follow a pause.
        Preferences::Commit();
    }
}

const std::filesystem::path& Application::DataFolder() {
    return *currentDataFolder;
}

// Empty for an option that was not given, which looks the same as one given as empty.
std::string Application::Option(std::string_view key) {
    const auto found = launchOptions->find(key);
    return found == launchOptions->end() ? std::string() : found->second;
}

// Also runs after a launch that failed partway. FinishFrame comes before Content and Preferences
// close, because it still destroys objects and commits preferences. The statics are reset after
// everything that uses them, and the folder lock, a member, is released only after this returns.
void Application::ShutDown() {
    Scenes::UnloadAll();
    Scheduler::StopAll();
    Tweens::Clear();
    FinishFrame();
    Haptics::Release();
    Content::Close();
    Preferences::Close();
    ResetStatics();
    isRunning = false;
}

}  // namespace Engine
