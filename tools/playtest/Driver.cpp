/*
 * Runs the game one frame at a time on a clock that moves only when told to. Input is posted to
 * the engine's queue and followed by a Step, so that the game has a frame in which to handle it.
 * The application can be destroyed and built again from the same settings, while the clock,
 * devices, data folder and error count live on in the driver. Between Quit and Relaunch there is
 * no application, and calls that need one throw.
 */
#include "playtest/Driver.h"

#include <chrono>

#include "app/DefineGame.h"
#include "engine/base/Numbers.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Canvases.h"
#include "host/gl/OffscreenGraphics.h"
#include "host/network/CurlHttpClient.h"
#include "host/system/ContentFolder.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Playtest {
namespace {

using Kind = InputEvent::Kind;

constexpr int dragFrames = 12;
constexpr int restFrames = 8;

Bitmap Filled(Vector2Int size, Color color) {
    const std::array<uint8_t, 4> pixel = PackColor(color);

    Bitmap bitmap(size);
    // The index wraps round the four channels, so byte 5 gets channel 1 of the second pixel.
    for (size_t i = 0; i < bitmap.bytes.size(); ++i) {
        bitmap.bytes[i] = pixel[i % pixel.size()];
    }
    return bitmap;
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : area(PlayArea::Within(options.windowSize)), windowSize(options.windowSize) {
    // Subscribed before the launch below, so errors logged while the game starts count too. The
    // callback holds its own share of the counter.
    errorCounter = LogSubscription([count = errorCount](const LogEntry& entry) {
        *count += entry.kind != LogKind::Log && entry.kind != LogKind::Warning;
    });

    settings.game = DefineGame();
    settings.game.firstScene = options.firstScene.value_or(settings.game.firstScene);
    settings.host = {.clock = clock,
                     .device = device,
                     .sound = sound,
                     .haptics = haptics,
                     .http = std::make_shared<Engine::CurlHttpClient>()};
    settings.contentFolders = FindContentFolders(options.contentOverlay);
    // The scratch folder is created only when no folder was given. It is a member, so its data
    // survives a relaunch.
    settings.dataFolder = options.dataFolder ? *options.dataFolder : scratchData.emplace().Path();
    settings.screenSize = area.size;
    settings.seed = options.seed;
    settings.options = options.launchOptions;
    Relaunch();
}

void Driver::Step(int frames, float secondsEach) {
    for (int i = 0; i < frames; ++i) {
        clock->Advance(TimeSpan::FromSeconds(secondsEach));
        // Only the application's own step is timed, leaving out the clock and the observer.
        const auto start = std::chrono::steady_clock::now();
        application.value().Step(secondsEach);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        ++frameCount;
        if (frameObserver) {
            frameObserver(taken.count());
        }
    }
}

void Driver::Wait(double seconds) {
    // Rounded to whole frames: 2 seconds make 120, and 0.005 seconds make none.
    Step(RoundToInt(seconds / frameSeconds));
}

void Driver::Press(Vector2 point) {
    // A press on a side bar is not posted and leaves the stored pointer alone, but the frame still
    // passes.
    if (!area.IsInSideBar(point)) {
        PostPointer(Kind::PointerDown, point);
    }
    Step();
}

void Driver::MoveTo(Vector2 point, int frames) {
    // Copied, because PostPointer overwrites the pointer on each turn. From x 0 to 120 in 12
    // frames the moves are 10, 20 and so on, the last exactly at the target.
    const Vector2 start = pointer;
    for (int frame = 1; frame <= frames; ++frame) {
        PostPointer(Kind::PointerMove, Lerp(start, point, static_cast<float>(frame) / frames));
        Step();
    }
}

void Driver::Release() {
    PostPointer(Kind::PointerUp, pointer);
    Step();
}

void Driver::Tap(Vector2 point) {
    Press(point);
    Release();
}

void Driver::Tap(std::string_view name) {
    const std::optional<Vector2> centre = FindOnScreen(name);
    if (!centre) {
        throw std::runtime_error(fmt::format("nothing named '{}' is visible", name));
    }
    Tap(area.ToWindow(*centre));
}

void Driver::Drag(Vector2 from, Vector2 to) {
    Press(from);
    MoveTo(to, dragFrames);
    Step(restFrames);
    Release();
}

void Driver::Type(std::string text) {
    Post({.kind = Kind::Text, .text = std::move(text)});
    Step();
}

void Driver::PressKey(Key key) {
    // A frame runs between down and up, so the game gets to see the key held.
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        Post({.kind = kind, .key = key});
        Step();
    }
}

void Driver::Pause() {
    // Must come before the pause, since Post drops input once the game is paused.
    PostPointer(Kind::PointerUp, pointer);
    application.value().SetFocused(false);
    application->SetPaused(true);
}

void Driver::Resume() {
    application.value().SetPaused(false);
    application->SetFocused(true);
}

void Driver::Relaunch() {
    Quit();
    application.emplace(settings);
}

void Driver::Quit() {
    application.reset();
}

Bitmap Driver::Screenshot() {
    // Drawn first, as this also creates the graphics that the pixels are read from.
    Draw();

    Bitmap window = Filled(windowSize, GlGraphics::barColor);
    window.Paste({area.left, 0}, graphics->ReadPixels());
    return window;
}

RenderStats Driver::Draw() {
    // Created at the first drawing and kept across relaunches, so a run that never draws needs no
    // GL.
    if (!graphics) {
        graphics = std::make_shared<OffscreenGraphics>();
    }
    Rendering::Use(graphics);
    Rendering::SetEnabled(false);
    Canvases::ForceUpdate();
    application.value().Draw();
    // Waits for the drawing to finish, so that a caller timing Draw measures the whole of it.
    GlGraphics::Wait();
    return Rendering::LastStats();
}

void Driver::Post(InputEvent event) {
    if (!application.value().IsPaused()) {
        Input::Post(std::move(event));
    }
}

void Driver::PostPointer(Kind kind, Vector2 point) {
    // Recorded even when Post drops the event, so the next move starts from here.
    pointer = point;
    Post({kind, area.ToScreen(point)});
}

}  // namespace Playtest
