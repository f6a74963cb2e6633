/*
 * Plays, quits, crashes and damages a preferences database and checks what the next opening finds.
 * PlayAndQuit closes properly, PlayAndCrash leaves its commit in the write-ahead log, and
 * StoredCoins opens again to see which state won. The different coin numbers thus tell whether a
 * value came from the database, its log or the previous copy. What needs a full disk, lost rights
 * or a sudden end runs in a child process, and the parent then looks at the files that are left.
 */
#include "engine/storage/Preferences.h"

#include <bit>

#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using namespace Engine;
using namespace std::literals;
namespace fs = std::filesystem;

namespace {

constexpr auto database = "preferences.db";
constexpr auto spareCopy = "preferences.db.previous";

// Opens nothing by itself, so that a test can let a child process be the first to open the folder.
class PreferencesTest : public testing::Test {
protected:
    void Open() { Preferences::Open(folder.Path()); }

    void PlayAndQuit(int coins) {
        Open();
        Preferences::SetInt("coins", coins);
        Preferences::SetString("name", "Adalbert");
        Preferences::Close();
    }

    /// Leaves a commit in the write-ahead log alone, and a later change nowhere.
    void PlayAndCrash(int coins) {
        ASSERT_TRUE(ChildProcess::Run([&] {
            Open();
            Preferences::SetInt("coins", coins);
            Preferences::Commit();
            Preferences::SetInt("coins", -1);
        }));
    }

    // Gives 0 when the key is absent, which the tests read as a start from the defaults.
    int StoredCoins() {
        Open();
        const int coins = Preferences::GetInt("coins");
        Preferences::Close();
        return coins;
    }

    TempFolder folder;
};

}  // namespace

TEST_F(PreferencesTest, WorksInMemoryWithOneTypeAKey) {
    Preferences::SetInt("key", 0);
    Preferences::Commit();
    EXPECT_EQ(Preferences::GetInt("key", 7), 0);
    EXPECT_EQ(Preferences::GetFloat("key", 7), 7);

    // A key has one type at a time: the text replaces the number, and GetInt then answers with its
    // default.
    Preferences::SetString("key", "text");
    EXPECT_EQ(Preferences::GetInt("key", 7), 7);
    EXPECT_TRUE(Preferences::HasKey("key"));

    Preferences::DeleteKey("key");
    EXPECT_FALSE(Preferences::HasKey("key"));
    EXPECT_EQ(Preferences::GetString("key", "default"), "default");
}

TEST_F(PreferencesTest, EveryValueComesBackExactly) {
    // In an SQLite URI these characters have meanings: %41 would become A, ?mode=ro would open the
    // database read-only, and # would cut off the rest.
    const fs::path awkwardFolder = folder.Path() / "50%41 ?mode=ro#";
    // In order: minus zero, the smallest denormal, the float just above 1, infinity and a NaN with
    // a payload. They are compared as bits later, since a NaN equals nothing and minus zero equals
    // zero.
    const uint32_t floatBits[] = {0x80000000, 0x00000001, 0x3F800001, 0x7F800000, 0xFFC01234};
    // Each text is its own key as well. Two differ just behind a null character, so cutting there
    // would merge them, and "007" would come back as 7 if it were taken for a number.
    const std::string texts[] = {"", "007", "a\0b"s, "a\0c"s, "\xFF\xC3", "'); DROP TABLE preferences; --"};

    Preferences::Open(awkwardFolder);
    Preferences::SetInt("deleted", 1);
    // Stores plus zero under the key that gets minus zero after the commit. The two compare equal,
    // so a check for changes by == would skip the second write.
    Preferences::SetFloat(std::to_string(floatBits[0]), 0);
    Preferences::Commit();
    Preferences::DeleteKey("deleted");
    Preferences::SetInt("lowest", INT32_MIN);
    for (const uint32_t bits : floatBits) {
        Preferences::SetFloat(std::to_string(bits), std::bit_cast<float>(bits));
    }
    for (const std::string& text : texts) {
        Preferences::SetString(text, text);
    }
    Preferences::Close();
    EXPECT_FALSE(Preferences::HasKey("lowest"));

    Preferences::Open(awkwardFolder);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_EQ(Preferences::GetInt("lowest"), INT32_MIN);
    for (const uint32_t bits : floatBits) {
        EXPECT_EQ(std::bit_cast<uint32_t>(Preferences::GetFloat(std::to_string(bits))), bits);
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(Preferences::GetString(text, "absent"), text);
    }
}

TEST_F(PreferencesTest, AFrameWithoutChangesWritesNothing) {
    PlayAndQuit(5);
    Open();
    // Read after opening, so that whatever the opening itself writes is already in it.
    const std::string log = folder.Read("preferences.db-wal");

    Preferences::SetInt("coins", 5);
    Preferences::DeleteKey("absent");
    Preferences::Commit();
    EXPECT_TRUE(folder.Read("preferences.db-wal") == log);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideAndThePreviousCopyServes) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(50); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 1); },
        [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); },
        [](std::string& bytes) { bytes[18] = 3; },  // A format that SQLite would read but never write.
        [](std::string& bytes) { bytes.replace(bytes.find("Adalbert"), 1, "E"); },
        [](std::string& bytes) { bytes.replace(bytes.find("number"), 1, "l"); },
    };
    std::vector<std::string> damagedFiles;
    for (const auto& damage : damages) {
        // The numbers run 100, 101 and so on, which shows that the copy dates from this round's
        // quit and not from an earlier one.
        const int coins = 100 + static_cast<int>(damagedFiles.size());
        PlayAndQuit(coins);
        // The kept string itself is damaged, so the same bytes go to disk and are compared with
        // the file set aside.
        damage(damagedFiles.emplace_back(folder.Read(database)));
        folder.Write(database, damagedFiles.back());

        EXPECT_EQ(StoredCoins(), coins);
        EXPECT_TRUE(LogWatch::TakeError("are damaged")) << coins;
    }
    for (size_t i = 0; i < damagedFiles.size(); ++i) {
        EXPECT_TRUE(folder.Read(fmt::format("{}.damaged-{}", database, i + 1)) == damagedFiles[i]) << i;
    }
}

TEST_F(PreferencesTest, TheLogOfADamagedFileIsSetAsideWithIt) {
    PlayAndQuit(5);
    PlayAndCrash(6);
    const std::string log = folder.Read("preferences.db-wal");
    folder.Write(database, "");

    // The 6 was in the log alone, which goes aside with its database, so the copy from the last
    // quit gives 5.
    EXPECT_EQ(StoredCoins(), 5);
    EXPECT_TRUE(LogWatch::TakeError("are damaged"));
    EXPECT_TRUE(folder.Read("preferences.db-wal.damaged-1") == log);
}

TEST_F(PreferencesTest, WithNoGoodCopyStartsFromTheDefaults) {
    folder.Write(database, "first");
    folder.Write(spareCopy, "second");

    EXPECT_EQ(StoredCoins(), 0);
    EXPECT_TRUE(LogWatch::TakeError("are damaged"));
    EXPECT_TRUE(LogWatch::TakeError("no good copy"));
    EXPECT_EQ(folder.Read(database + ".damaged-1"s), "first");
    EXPECT_EQ(folder.Read(spareCopy + ".damaged-1"s), "second");

    PlayAndQuit(3);
    EXPECT_EQ(StoredCoins(), 3);
}

TEST_F(PreferencesTest, OnAFullDiskLogsOnceAndSavesWhenThereIsRoom) {
    PlayAndQuit(5);
    EXPECT_TRUE(ChildProcess::Run([&] {
        Open();
        Preferences::DeleteKey("name");
        {
            const ChildProcess::FullDisk fullDisk;
            for (int frame = 1; frame <= 1000; ++frame) {
                Preferences::SetInt("coins", frame);
                Preferences::Commit();
            }
        }
        EXPECT_TRUE(LogWatch::TakeError("cannot be saved"));
        // Nothing changes in these frames, so one of them must save what has been pending since
        // the disk was full. No Close follows that could do it instead.
        for (int frame = 0; frame < 300; ++frame) {
            Preferences::Commit();
        }
    }));

    Open();
    EXPECT_EQ(Preferences::GetInt("coins"), 1000);
    EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST_F(PreferencesTest, QuittingOnAFullDiskKeepsTheLastCommit) {
    PlayAndQuit(5);
    PlayAndCrash(6);
    EXPECT_TRUE(ChildProcess::Run([&] {
        {
            const ChildProcess::FullDisk fullDisk(100);
            PlayAndQuit(7);
        }
        EXPECT_TRUE(LogWatch::TakeError("cannot be saved"));
    }));
    // 5 would come from the previous copy, and 7 from the save that failed.
    EXPECT_EQ(StoredCoins(), 6);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsStillRead) {
    const auto playReadOnly = [&](int expectedCoins) {
        return ChildProcess::RunWithReadOnly(folder.Path(), [&] {
            Open();
            EXPECT_EQ(Preferences::GetInt("coins"), expectedCoins);
            Preferences::SetInt("coins", 99);
            Preferences::Commit();
            EXPECT_EQ(Preferences::GetInt("coins"), 99);
            Preferences::Close();
            EXPECT_TRUE(LogWatch::TakeError("cannot be saved"));
        });
    };

    // The three cases are an empty folder, a closed database, and one whose last commit sits in
    // the log and has to be read without writing.
    EXPECT_TRUE(playReadOnly(0));
    PlayAndQuit(5);
    EXPECT_TRUE(playReadOnly(5));
    PlayAndCrash(6);
    EXPECT_TRUE(playReadOnly(6));
    EXPECT_EQ(StoredCoins(), 6);
}

TEST_F(PreferencesTest, AFileThatCouldNotBeReadIsNotOverwritten) {
    PlayAndQuit(5);
    PlayAndCrash(6);
    EXPECT_TRUE(ChildProcess::RunWithReadOnly(folder.Path(), [&] {
        fs::permissions(folder.Path() / database, fs::perms::none);
        Open();
        // The database with its log would give 6, but it cannot be read, so the previous copy
        // answers.
        EXPECT_EQ(Preferences::GetInt("coins"), 5);

        // "." is the folder itself. With all rights back a save could succeed, and would put 7
        // over the 6 that this process has not read.
        for (const auto* name : {".", database, "preferences.db-wal"}) {
            fs::permissions(folder.Path() / name, fs::perms::owner_all);
        }
        Preferences::SetInt("coins", 7);
        Preferences::Close();
        EXPECT_TRUE(LogWatch::TakeError("cannot be read"));
        EXPECT_TRUE(LogWatch::TakeError("cannot be saved"));
    }));
    EXPECT_EQ(StoredCoins(), 6);
}

TEST_F(PreferencesTest, AKilledProcessLeavesAFramesChangesTogetherOrNotAtAll) {
    // The receipt spans several pages, so that a commit takes many writes.
    const auto receiptOf = [](int bought) { return std::string(bought ? 20'000 : 0, 'a' + bought % 26); };
    int bought = 0;
    const auto buyForever = [&](const auto& report) {
        while (true) {
            Open();
            for (int frame = 0; frame < 20; ++frame) {
                // The three values belong together: purchase 27 stores coins of -540, a receipt of
                // 20,000 times b, and 27 itself, so a mix of two frames shows.
                ++bought;
                Preferences::SetInt("coins", -20 * bought);
                Preferences::SetString("receipt", receiptOf(bought));
                Preferences::SetInt("bought", bought);
                Preferences::Commit();
                report(bought);
            }
            Preferences::Close();
        }
    };

    for (int round = 0; round < 60; ++round) {
        const int committed = ChildProcess::KillWhileWorking(round * 250us, buyForever);
        Open();
        // The child counts in its own copy of bought, so the parent takes the number from the
        // file, and the next child goes on from there.
        bought = Preferences::GetInt("bought");
        // One more than reported is right too, when the kill came between a commit and its report.
        ASSERT_THAT(bought, testing::AnyOf(committed, committed + 1)) << round;
        ASSERT_EQ(Preferences::GetInt("coins"), -20 * bought) << round;
        ASSERT_TRUE(Preferences::GetString("receipt") == receiptOf(bought)) << round;
        Preferences::Close();
    }
}

TEST(PreferencesInPlay, AFramesChangesAreStoredAsItEndsAndOutliveASuddenDeath) {
    const TempFolder data;
    // Made in the child, which dies with it still running.
    std::optional<TestGame> game;
    ASSERT_TRUE(ChildProcess::Run([&] {
        game.emplace();
        game->Settings().dataFolder = data.Path();
        game->Relaunch();
        game->Step();
        Preferences::SetInt("coins", 7);
        game->Step();
        // No frame ends after this change.
        Preferences::SetInt("coins", 8);
    }));

    // The game was made in the child alone and is still empty here, so this process can open the
    // folder itself.
    Preferences::Open(data.Path());
    EXPECT_EQ(Preferences::GetInt("coins"), 7);
    Preferences::Close();
}
