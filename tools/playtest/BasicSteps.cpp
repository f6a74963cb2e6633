/*
 * Turns the words of a script step into input for the game, changes to its preferences or machine,
 * or lines of JSON about what it shows and has done. The functions take their arguments from
 * step.words in the order in which the script gives them, so the order of the reads is the syntax.
 * Those that check a word throw UsageError before they change anything. Acting steps mostly go
 * through step.driver, while printing ones send their lines through Report to step.output. The
 * table at the end ties the script's words to these functions.
 */
#include "playtest/BasicSteps.h"

#include "engine/base/Enum.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/render/PictureFiles.h"
#include "engine/storage/Preferences.h"
#include "host/system/CommandLine.h"
#include "playtest/PublisherCalls.h"
#include "playtest/Report.h"
#include "playtest/Sight.h"
#include "shell/analytics/vendors/FacebookSdk.h"

using namespace Engine;

namespace Playtest {
namespace {

void Wait(const StepContext& step) {
    const double seconds = step.words.Number();
    // Driver::Wait would turn a negative time into zero or fewer frames and pass over it in
    // silence, so it is refused here. Zero is allowed and steps nothing.
    if (seconds < 0) {
        throw UsageError("time runs only forwards");
    }
    step.driver.Wait(seconds);
}

void Tap(const StepContext& step) {
    // A point is taken as window pixels. Anything else is the end of a visible object's path, and
    // the driver throws when it finds none.
    if (step.words.IsPoint()) {
        step.driver.Tap(step.words.Point());
    } else {
        step.driver.Tap(step.words.Rest());
    }
}

void Drag(const StepContext& step) {
    // Read in a statement of its own, because C++ does not fix the order in which the arguments of
    // one call are evaluated: two reads there could swap the ends of the drag.
    const Vector2 from = step.words.Point();
    step.driver.Drag(from, step.words.Point());
}

void PressKey(const StepContext& step) {
    const std::string word = step.words.Word();
    // Enter is accepted as another word for Return, in any case. The original word is kept for the
    // error message.
    const std::string name = EqualsIgnoreCase(word, "Enter") ? "Return" : word;

    for (const Key key : MembersOf<Key>()) {
        // None is a member of the enum but no key to press, so the word "none" ends in the error
        // below.
        if (key != Key::None && EqualsIgnoreCase(NameOf(key), name)) {
            step.driver.PressKey(key);
            return;
        }
    }
    throw UsageError(fmt::format("there is no key '{}'", word));
}

void WritePreference(const StepContext& step) {
    const std::string type = step.words.Word();
    const std::string key = step.words.Word();

    if (type == "int") {
        Preferences::SetInt(key, step.words.Integer());
    } else if (type == "float") {
        Preferences::SetFloat(key, static_cast<float>(step.words.Number()));
    } else if (type == "string") {
        // With no words left after the key, the preference is set to an empty string.
        Preferences::SetString(key, step.words.IsEmpty() ? "" : step.words.Rest());
    } else {
        throw UsageError(fmt::format("expected int, float or string, not '{}'", type));
    }
}

void SetOnline(const StepContext& step) {
    const std::string state = step.words.Word();
    // Checked first, since the comparison below would take any misspelt word for off.
    if (state != "on" && state != "off") {
        throw UsageError(fmt::format("expected on or off, not '{}'", state));
    }
    step.driver.device->isInternetReachable = state == "on";
}

void TakeScreenshot(const StepContext& step) {
    const std::string file = step.words.Rest();
    PictureFiles::WritePng(file, step.driver.Screenshot());
}

void PrintUi(const StepContext& step) {
    for (const UiElement& element : ListUi()) {
        const Rect& rect = element.rect;
        // The smallest x and the largest y make the top left corner, because y grows upwards in
        // the interface and downwards in the window. The result is in the same pixels that the tap
        // step takes.
        const Vector2 corner = step.driver.area.ToWindow({rect.min.x, rect.max.y});
        const Json box = {RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(rect.Width()),
                          RoundToInt(rect.Height())};

        Json line = {{"path", element.path},
                     {"text", element.text},
                     {"rect", box},
                     {"interactable", element.isInteractable}};
        // This key and the next are written only when true, so a reader must take a missing one as
        // false.
        if (element.isCovered) {
            line["covered"] = true;
        }
        if (element.overflows) {
            line["overflows"] = true;
        }
        Report(step.output, line);
    }
}

/// What the game has handed to the outside analytics kits, which keep it on the device.
void PrintAnalytics(const StepContext& step) {
    using namespace VantorGames::Analytics;

    // Only the recording kit has a list to print; with another kind in place the cast gives null.
    auto* const facebook = dynamic_cast<RecordingFacebookSdk*>(&FacebookSdk::Current());
    if (!facebook) {
        return;
    }
    for (const auto& event : std::exchange(facebook->appEvents, {})) {
        // Made an object from the start, so that an event without parameters prints {} and not
        // null.
        Json parameters = Json::object();
        for (const auto& [name, value] : event.parameters) {
            parameters[name] = ToJson(value);
        }
        Report(step.output, {{"event", "analytics"},
                             {"kit", "facebook"},
                             {"name", event.eventName},
                             {"parameters", parameters}});
    }
    for (const Json& call : TakePublisherCalls()) {
        Report(step.output, call);
    }
}

// Each list is swapped for an empty one as it is read, so a second call straight afterwards does
// not repeat its entries. The lines come grouped by kind, sounds before haptics before links, and
// so do not tell the order between kinds.
void PrintEvents(const StepContext& step) {
    for (const Sound& sound : std::exchange(step.driver.sound->played, {})) {
        // Rounded to thousandths, which hides the noise of float arithmetic: a gain of 0.3337
        // becomes 334 and then 0.334.
        const double volume = RoundToInt(sound.gain * 1000) / 1000.0;
        Report(
            step.output,
            {{"event", "sound"}, {"name", sound.file.stem()}, {"volume", volume}, {"loop", sound.isLooping}});
    }
    for (const HapticPattern& pattern : std::exchange(step.driver.haptics->played, {})) {
        Report(step.output, {{"event", "haptic"}, {"name", pattern.name}});
    }
    for (const std::string& url : std::exchange(step.driver.device->openedLinks, {})) {
        Report(step.output, {{"event", "link"}, {"url", url}});
    }
    PrintAnalytics(step);
}

}  // namespace

// The clock step moves the time without stepping a frame, so the game can notice the jump only in
// a later frame; wait runs all the frames in between.
StepTable BasicSteps() {
    using Step = const StepContext&;
    return {
        {"wait", Wait},
        {"tap", Tap},
        {"drag", Drag},
        {"press", [](Step step) { step.driver.Press(step.words.Point()); }},
        {"move", [](Step step) { step.driver.MoveTo(step.words.Point()); }},
        {"release", [](Step step) { step.driver.Release(); }},
        {"type", [](Step step) { step.driver.Type(step.words.Rest()); }},
        {"key", PressKey},
        {"pref", WritePreference},
        {"clock", [](Step step) { step.driver.clock->Advance(TimeSpan::FromSeconds(step.words.Number())); }},
        {"online", SetOnline},
        {"pause", [](Step step) { step.driver.Pause(); }},
        {"resume", [](Step step) { step.driver.Resume(); }},
        {"relaunch", [](Step step) { step.driver.Relaunch(); }},
        {"screenshot", TakeScreenshot},
        {"ui", PrintUi},
        {"events", PrintEvents},
    };
}

}  // namespace Playtest
