/*
 * Checks how log messages reach the log file and how tagged loggers filter and label them. The
 * file handler is hooked in before the first scene, so a test writes the settings, relaunches the
 * game, logs, and then reads the file from the data folder. Pausing, resuming and quitting drive
 * when the text is flushed and when the file is closed. The clock stands at noon, which makes both
 * line prefixes and file names predictable.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "core/RegisterTypes.h"
#include "core/events/ApplicationLifecycleEventCode.h"
#include "core/events/GameEventHandler.h"
#include "core/logging/InternalLogger.h"
#include "core/logging/LogFile.h"
#include "core/logging/VGDebug.h"
#include "core/logging/VGFileLogHandler.h"
#include "engine/base/BuildSettings.h"
#include "engine/base/Strings.h"
#include "engine/content/Type.h"
#include "engine/storage/Files.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using VantorGames::Log::LogFile;

namespace {

const std::string noon = "01/15/2025 12:00:00 - ";

struct Talker : Component {
    static void Describe(Type<Talker>& type) { type.Field("logger", &Talker::logger); }

    VantorGames::InternalLogger logger;
};

class LoggingTest : public testing::Test {
protected:
    // The game is already running at this point, so the hook takes effect only with the next
    // launch.
    LoggingTest() {
        game.Settings().game.beforeFirstScene = VantorGames::Log::VGFileLogHandler::OnEngineInitialized;
    }

    // The settings have to exist before the relaunch that uses them. The notifier is spawned
    // afterwards so that it belongs to the new run.
    void LaunchInDevMode() {
        game.Write("resources/GameDataSO.yaml",
                   "GameDataSO: {isDevMode: true, logConfig: {isSaveLogFile: true}}");
        game.Relaunch();
        game.Spawn("components: [ApplicationLifecycleEventNotifier]");
    }

    std::filesystem::path Folder() { return game.Settings().dataFolder / "Log"; }
    // Takes the first entry, so the folder must exist and hold exactly one file.
    std::filesystem::path File() { return std::filesystem::directory_iterator(Folder())->path(); }
    std::string Text() { return Files::Read(File()).value(); }

    TestGame game{[](TypeRegistry& types) {
        Core::RegisterTypes(types);
        types.Add<Talker>();
    }};
};

}  // namespace

TEST_F(LoggingTest, TheGameAsShippedWritesNoFile) {
    game.Relaunch();
    EXPECT_FALSE(std::filesystem::exists(Folder()));
}

TEST_F(LoggingTest, TheFileIsFlushedOnPauseClosedOnQuitAndAddedToByARunOfTheSameName) {
    LaunchInDevMode();
    Log::Warning("one");
    // The message is still in the buffer; pausing is what brings it to the disk.
    EXPECT_EQ(Text(), "");

    game.App().SetPaused(true);
    EXPECT_EQ(Text(), noon + "Warning: one\n");

    Log::Info("two");
    GameEventHandler::Invoke(ApplicationLifecycleEventCode::OnApplicationQuit);
    // The quit event has closed the file, so neither this message nor the resume that follows adds
    // anything.
    Log::Info("too late");
    game.App().SetPaused(false);

    // The clock has not moved, so this run arrives at the same file name and appends to it.
    LaunchInDevMode();
    Log::Info("three");
    game.Quit();
    EXPECT_EQ(Text(), noon + "Warning: one\n" + noon + "Log: two\n" + noon + "Log: three\n");
}

TEST_F(LoggingTest, DeviceTextsCannotChangeThePath) {
    game.device->name = "/../../Zoë's\n";
    game.device->model = std::string(300, 'x');
    LaunchInDevMode();

    EXPECT_EQ(File().filename(),
              fmt::format("{}_{}_{}Zoë's__{}_1501120000PM.log", BuildSettings::ProductName(),
                          BuildSettings::Version(), std::string(7, '_'), std::string(64, 'x')));
}

// The kinds form a bit mask: 4 includes warnings and 8 does not. A trace that is only a line break
// adds no heading, and an empty message writes nothing at all.
TEST_F(LoggingTest, AStackTraceIsWrittenForTheChosenKindsOnly) {
    const struct {
        LogEntry entry;
        int kinds;
        std::string expected;
    } cases[] = {
        {{LogKind::Warning, "hm", "Here\n"}, 4, noon + "Warning: hm\nStackTrace:\nHere\n"},
        {{LogKind::Warning, "hm", "Here\n"}, 8, noon + "Warning: hm\n"},
        {{LogKind::Exception, "oh", "\n"}, 16, noon + "Exception: oh\n"},
        {{LogKind::Error, "", "Here\n"}, 1, ""},
    };
    for (const auto& [entry, kinds, expected] : cases) {
        const TempFolder folder;
        // The log file is a temporary that is destroyed at the end of this statement, so its text
        // is on disk before it is read.
        LogFile(folder.Path() / "log", {.m_SaveStackTraceLogType = static_cast<StackTraceLogType>(kinds)})
            .OnLogMessageReceived(entry);
        EXPECT_EQ(folder.Read("log"), expected) << kinds;
    }
}

TEST_F(LoggingTest, LinesStayWholeWhileThreadsWriteAndTheApplicationEnds) {
    LaunchInDevMode();

    // Declared before the threads, which hold a reference to it and are joined first on leaving
    // the test.
    std::atomic<int> written = 0;
    std::vector<std::jthread> threads;
    for (const char letter : {'a', 'b', 'c', 'd'}) {
        threads.emplace_back([&written, letter](std::stop_token stop) {
            for (; !stop.stop_requested(); ++written) {
                Log::Info("{}", std::string(200, letter));
            }
        });
    }

    constexpr int beforeTheEnd = 400;
    // Switching between paused and running forces flushes while the four threads are writing.
    for (bool isPaused = true; written < beforeTheEnd; isPaused = !isPaused) {
        game.App().SetPaused(isPaused);
    }
    game.Quit();
    // Read while the threads may still be logging. The text must be unchanged once they have
    // stopped, which shows that nothing is written after quitting.
    const std::string text = Text();
    threads.clear();
    EXPECT_EQ(Text(), text);

    std::vector<std::string> lines = Split(text, '\n');
    // The text ends with a line break, so the split leaves an empty last piece. Anything else
    // there would be a line cut short.
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
    // A message is counted only after its log call returns, so at least 400 were handed over
    // before the end.
    EXPECT_GE(lines.size(), beforeTheEnd);
    for (const std::string& line : lines) {
        ASSERT_EQ(line, noon + "Log: " + std::string(200, line.back()));
    }
}

// Switched off is the default. The default tag is a listed one, so the switch alone is enough,
// while the tag named Default is not listed and stays silent.
TEST_F(LoggingTest, AnInternalLoggerNeedsItsSwitchAndAListedTag) {
    const std::pair<std::string, bool> cases[] = {
        {"{}", false}, {"{enableLogger: true}", true}, {"{enableLogger: true, tag: Default}", false}};
    for (const auto& [fields, writes] : cases) {
        game.Spawn<Talker>("components: [{Talker: {logger: " + fields + "}}]")->logger.LogWarning("hello");
        EXPECT_EQ(LogWatch::Take(LogKind::Warning, "hello"), writes) << fields;
    }
}

// The tag goes in front of the message, and a context object adds its name in brackets at the end.
TEST_F(LoggingTest, ATaggedMessageNamesItsContext) {
    VGDebug::LogError("stuck", "Dock");
    VGDebug::LogError("stuck", "Dock", SceneObject::Create("Slot"));
    EXPECT_THAT(LogWatch::TakeErrors(),
                testing::ElementsAre("DEVARIVAVAZ_Dock:: stuck", "DEVARIVAVAZ_Dock:: stuck (Slot)"));
}
