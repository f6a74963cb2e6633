/*
 * Launches the game with development mode and log saving switched on, then looks for a logged line
 * on disk.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "playtest/Driver.h"
#include "support/TempFolder.h"

using namespace Engine;

TEST(RealGame, WritesALogFileInDevelopmentMode) {
    const TempFolder data;
    const TempFolder overlay;
    overlay.Write("resources/GameDataSO.yaml",
                  "GameDataSO: {isDevMode: true, logConfig: {isSaveLogFile: true}}");

    Playtest::Driver driver({.dataFolder = data.Path(), .contentOverlay = overlay.Path()});
    Log::Info("hello");
    driver.Quit();

    // Stands on the folder's first entry, so the test needs no file name.
    const std::filesystem::directory_iterator file(data.Path() / "Log");
    EXPECT_THAT(Files::Read(file->path()).value(), testing::HasSubstr("Log: hello\n"));
}
