/*
 * Checks where the data folder lies and who may hold it, with child processes whose environment
 * and rights can change without touching the test's own.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

using namespace Engine;

TEST(DataFolder, FollowsTheUsersEnvironment) {
    EXPECT_TRUE(ChildProcess::Run([] {
        setenv("HOME", "/home/ada", true);
        setenv("XDG_DATA_HOME", "/data", true);
        EXPECT_EQ(DefaultDataFolder(), "/data/carrowind");

        // An empty or relative XDG_DATA_HOME counts as unset, so the folder falls back to one
        // below HOME.
        for (const char* unusable : {"", "relative"}) {
            setenv("XDG_DATA_HOME", unusable, true);
            EXPECT_EQ(DefaultDataFolder(), "/home/ada/.local/share/carrowind");
        }
    }));
}

TEST(DataFolder, IsHeldByOneInstanceAtATime) {
    const TempFolder temp;
    const auto folder = temp.Path() / "not/made/yet";
    const auto lockAgain = [&] { const DataFolderLock second(folder); };
    {
        const DataFolderLock first(folder);
        // The second lock is tried from another process while this one holds the first, which the
        // end of the scope then frees.
        EXPECT_TRUE(ChildProcess::Run([&] {
            EXPECT_THAT(lockAgain, testing::ThrowsMessage<DataFolderInUse>(testing::HasSubstr(folder)));
        }));
    }
    EXPECT_NO_THROW(lockAgain());
}

TEST(DataFolder, OneThatCannotBeWrittenIsOnlyLogged) {
    const TempFolder temp;
    EXPECT_TRUE(ChildProcess::RunWithReadOnly(temp.Path(), [&] {
        // One folder exists and the other would have to be made. Both log an error and throw
        // nothing.
        for (const auto& folder : {temp.Path(), temp.Path() / "new"}) {
            const DataFolderLock lock(folder);
            EXPECT_TRUE(LogWatch::TakeError("cannot be written to")) << folder;
        }
    }));
}
