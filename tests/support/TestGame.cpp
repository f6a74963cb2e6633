/*
 * Drives an application by hand, with fake devices and a manual clock in its settings. The pointer
 * methods post input and then step, so the frames have run when they return. Spawn writes its text
 * as a content file and loads it by name.
 */
#include "support/TestGame.h"

#include <fmt/format.h>

#include "engine/base/Numbers.h"
#include "engine/content/Instantiate.h"
#include "engine/input/Input.h"
#include "support/ProjectFolder.h"

using namespace Engine;

TestGame::TestGame(std::function<void(TypeRegistry&)> registerTypes) {
    settings.game.registerTypes = std::move(registerTypes);
    settings.host.clock = clock;
    settings.host.device = device;
    settings.host.sound = sound;
    settings.host.haptics = haptics;
    // The game's own content comes last: the texts are read from the last folder.
    settings.contentFolders = {folder.Path() / "content", FlagContentFolder(), ProjectFolder() / "content"};
    settings.dataFolder = folder.Path() / "data";
    Relaunch();
}

void TestGame::Relaunch() {
    // Destroys the running application before building the next. The data folder stays, so saved
    // files carry over.
    application.emplace(settings);
}

void TestGame::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) {
        // Clock and frame advance by the same time, the clock first.
        clock->Advance(TimeSpan::FromSeconds(secondsEach));
        App().Step(secondsEach);
    }
}

void TestGame::Wait(float seconds) {
    // One second is 60 frames; less than half a frame rounds to none.
    Step(RoundToInt(seconds / frameSeconds));
}

void TestGame::Press(Vector2 point) {
    Input::Post({InputEvent::Kind::PointerDown, point});
    Step();
}

void TestGame::MoveTo(Vector2 point, int frames) {
    const Vector2 start = Input::PointerPosition();
    // Counts from 1, as the pointer is already at the start: four frames go to 1/4, 1/2, 3/4 and
    // the point itself.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Post({InputEvent::Kind::PointerMove, Lerp(start, point, static_cast<float>(frame) / frames)});
        Step();
    }
}

void TestGame::Release() {
    Input::Post({InputEvent::Kind::PointerUp, Input::PointerPosition()});
    Step();
}

void TestGame::Tap(Vector2 point) {
    Press(point);
    Release();
}

void TestGame::Write(const std::string& file, std::string_view yaml) {
    folder.Write("content/" + file, yaml);
}

Ref<SceneObject> TestGame::Spawn(std::string_view yaml) {
    const std::string name = fmt::format("Spawned{}", ++spawnCount);
    Write("templates/" + name + ".yaml", yaml);
    return Instantiate(Content::Load<SceneObject>(name));
}
