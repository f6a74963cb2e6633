/*
 * Saves records to a file, harms the file or the rights to it, and checks which record a later
 * load gives and which files are left. The fixture holds plain and encrypted settings for the same
 * file, so both can run through the same steps. A save turns the former file into the previous
 * copy, which is why many tests save more than once before they look. Relaunch stands for a new
 * run over the same folder. Failures show as a thrown SaveFileError or a logged error, and a
 * repeated load tells whether they are remembered.
 */
#include "engine/storage/SaveFiles.h"

#include <cmath>

#include <gmock/gmock.h>

#include "engine/base/BuildSettings.h"
#include "engine/base/Static.h"
#include "support/ChildProcess.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace std::literals;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

constexpr auto file = "saves/dock.save";
constexpr auto previousFile = "saves/dock.save.previous";

void Save(const std::string& text, const SaveSettings& settings, std::string_view key = "default") {
    SaveFiles::SaveRecord(key, DataNode::Quoted(text, {}), settings);
}

// Answers "nothing" when there is no record, which differs from a record with an empty text.
std::string Load(const SaveSettings& settings, std::string_view key = "default") {
    const auto record = SaveFiles::LoadRecord(key, settings);
    return record ? record->Text() : "nothing";
}

auto FailsWith(const std::string& text) {
    return testing::ThrowsMessage<SaveFileError>(HasSubstr(text));
}

struct Progress {
    static void Describe(Type<Progress>& type) {
        type.Field("ticks", &Progress::ticks);
        type.Field("name", &Progress::name);
        type.Field("scores", &Progress::scores);
    }

    int64_t ticks = 0;
    std::string name;
    std::vector<float> scores;
};

class SaveFilesTest : public testing::Test {
protected:
    SaveFilesTest() { Relaunch(); }

    void Relaunch() {
        ResetStatics();
        SaveFiles::Open(folder.Path());
    }

    TempFolder folder;
    const SaveSettings plain{"dock"};
    const SaveSettings aes{"dock", EncryptionType::AES, std::string(BuildSettings::SavePassword())};
};

}  // namespace

TEST_F(SaveFilesTest, KeepsRecordsByKeyUntilTheFileIsDeleted) {
    for (const SaveSettings& settings : {plain, aes}) {
        // Both settings share one file, so without this the second round would meet the first
        // one's. The previous copy has to go too, or the next load would find a record.
        SaveFiles::Delete("dock");
        EXPECT_EQ(Load(settings), "nothing");
        EXPECT_FALSE(SaveFiles::Exists("dock"));

        Save("old", settings);
        Save("beside", settings, "other");
        Save("new", settings);
        Relaunch();
        EXPECT_TRUE(SaveFiles::Exists("dock"));
        EXPECT_EQ(Load(settings), "new");
        EXPECT_EQ(Load(settings, "other"), "beside");
        EXPECT_EQ(Load(settings, "absent"), "nothing");
    }
}

TEST_F(SaveFilesTest, EncryptionHidesTheTextAndNeverRepeatsItself) {
    // The second save of the same text pushes the first into the previous copy, so the two can be
    // compared below.
    Save("seven packs", aes);
    Save("seven packs", aes);
    EXPECT_THAT(folder.Read(file), Not(HasSubstr("seven packs")));
    // A failure here prints a position, where HasSubstr would print the password.
    EXPECT_EQ(folder.Read(file).find(aes.password), std::string::npos);
    EXPECT_NE(folder.Read(file), folder.Read(previousFile));
}

TEST_F(SaveFilesTest, EachDamagedFileIsSetAsideAndThePreviousCopyServes) {
    const std::function<void(std::string&)> damages[] = {
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(70); },
        [](std::string& bytes) { bytes.pop_back(); },
        [](std::string& bytes) { bytes[bytes.size() - 4] ^= 1; },
    };
    std::vector<std::string> damagedFiles;
    for (const SaveSettings& settings : {plain, aes}) {
        SaveFiles::Delete("dock");
        Save("good", settings);
        for (const auto& damage : damages) {
            // Each round needs "good" as the previous copy again, so this save must not put the
            // file damaged last round in its place.
            Save("doomed", settings);
            damage(damagedFiles.emplace_back(folder.Read(file)));
            folder.Write(file, damagedFiles.back());

            EXPECT_EQ(Load(settings), "good") << damagedFiles.size();
            EXPECT_TRUE(LogWatch::TakeError("is damaged")) << damagedFiles.size();
            EXPECT_TRUE(SaveFiles::Exists("dock"));
        }
    }
    // Deleting between the two settings leaves the files that were set aside, so their numbers run
    // on from 1 to 8.
    for (size_t i = 0; i < damagedFiles.size(); ++i) {
        EXPECT_EQ(folder.Read(fmt::format("{}.damaged-{}", file, i + 1)), damagedFiles[i]);
    }
}

TEST_F(SaveFilesTest, WithNoGoodCopyOneLoadFailsAndTheNextFindsNothing) {
    folder.Write(file, "first");
    folder.Write(previousFile, "second");
    const auto loadTwice = [&] {
        EXPECT_THAT([&] { Load(aes); }, FailsWith("no good copy"));
        EXPECT_EQ(Load(aes), "nothing");
    };

    // Nothing can be moved in a read-only folder, yet the second load there has to find nothing
    // too. This comes before the plain call, which moves both files away.
    EXPECT_TRUE(ChildProcess::RunWithReadOnly(folder.Path(), loadTwice));
    loadTwice();
    EXPECT_EQ(folder.Read(file + ".damaged-1"s), "first");
    EXPECT_EQ(folder.Read(previousFile + ".damaged-1"s), "second");
}

TEST_F(SaveFilesTest, SavingOverADamagedFileKeepsItAndTheOtherRecords) {
    Save("beside", aes, "other");
    Save("old", aes);
    folder.Write(file, "rubbish");

    // No load comes first, so the save itself has to find the damage and take "beside" from the
    // previous copy before it adds the new record.
    Save("new", aes);
    EXPECT_EQ(Load(aes), "new");
    EXPECT_EQ(Load(aes, "other"), "beside");
    EXPECT_EQ(folder.Read(file + ".damaged-1"s), "rubbish");
}

TEST_F(SaveFilesTest, AnotherPasswordStartsAfreshAndLosesNothing) {
    const SaveSettings stranger{"dock", EncryptionType::AES, "AnotherPassword+"};
    Save("older", aes);
    Save("mine", aes);

    for (const SaveSettings& settings : {stranger, plain}) {
        Relaunch();
        EXPECT_THAT([&] { Load(settings); }, FailsWith("another password"));
        EXPECT_EQ(Load(settings), "nothing");
        // Three saves replace both the file and its previous copy, so "mine" would be lost unless
        // it had been kept elsewhere.
        for (const char* text : {"one", "two", "three"}) {
            Save(text, settings);
            EXPECT_EQ(Load(settings), text);
        }
    }

    for (const auto& [settings, expected] : {std::pair(aes, "mine"), std::pair(stranger, "three")}) {
        Relaunch();
        EXPECT_EQ(Load(settings), expected);
        // The newest file has another password, but one that fits is found among those kept, so
        // the error is logged and not thrown.
        EXPECT_TRUE(LogWatch::TakeError("another password"));
    }
}

TEST_F(SaveFilesTest, ATypedRecordComesBackExactly) {
    EXPECT_EQ(SaveFiles::Load("default", Progress{.name = "default"}, aes).name, "default");
    // INT64_MAX does not fit a double exactly, "007" is text that looks like a number, and
    // 1.00000012f is the float next to 1.
    SaveFiles::Save("default", Progress{INT64_MAX, "007", {NAN, -0.0f, -INFINITY, 1.00000012f}}, aes);
    Relaunch();

    // The default brings one score, which has to be replaced and not added to.
    const Progress loaded = SaveFiles::Load("default", Progress{.scores = {1}}, aes);
    EXPECT_EQ(loaded.ticks, INT64_MAX);
    EXPECT_EQ(loaded.name, "007");
    ASSERT_THAT(loaded.scores, testing::ElementsAre(testing::IsNan(), 0.0f, -INFINITY, 1.00000012f));
    // The matcher takes -0 and 0 as equal, so the sign needs a look of its own.
    EXPECT_TRUE(std::signbit(loaded.scores[1]));
}

TEST_F(SaveFilesTest, ARecordOfAnotherShapeFailsOnceAndIsKeptWhenItIsSavedOver) {
    SaveFiles::Save("default", std::map<std::string, int>{{"name", 1}, {"scores", 2}}, aes);
    const std::string original = folder.Read(file);
    const auto loadName = [&] { return SaveFiles::Load("default", Progress{.name = "default"}, aes).name; };

    EXPECT_THAT(loadName, FailsWith("scores: expected a list"));
    EXPECT_EQ(loadName(), "default");
    // Three saves push the original out of the previous copy as well. The first has to keep it as
    // .kept-1, and the others have nothing more to keep, so no .kept-2 appears.
    for (int save = 0; save < 3; ++save) {
        SaveFiles::Save("default", Progress{.name = "new"}, aes);
    }
    EXPECT_EQ(loadName(), "new");
    EXPECT_EQ(folder.Read(file + ".kept-1"s), original);
    EXPECT_FALSE(fs::exists(folder.Path() / (file + ".kept-2"s)));
}

TEST_F(SaveFilesTest, AFileThatCouldNotBeReadIsKeptWhenItIsSavedOver) {
    Save("precious", aes);
    const std::string precious = folder.Read(file);

    EXPECT_TRUE(ChildProcess::RunWithReadOnly(folder.Path(), [&] {
        fs::permissions(folder.Path() / "saves", fs::perms::owner_all);
        fs::permissions(folder.Path() / file, fs::perms::none);
        EXPECT_THAT([&] { Load(aes); }, FailsWith("cannot be loaded"));
        EXPECT_THAT([&] { Save("default", aes); }, FailsWith("cannot be saved"));

        fs::permissions(folder.Path() / file, fs::perms::owner_all);
        Save("default", aes);
        // The second save replaces the previous copy, so the precious file survives by being kept
        // and not by being the previous one.
        Save("default", aes);
    }));
    EXPECT_EQ(folder.Read(file + ".kept-1"s), precious);
}

TEST_F(SaveFilesTest, AFailedWriteChangesNothing) {
    Save("older", aes);
    Save("good", aes);
    const std::string previous = folder.Read(previousFile);

    EXPECT_TRUE(ChildProcess::Run([&] {
        const ChildProcess::FullDisk fullDisk(40);
        EXPECT_THAT([&] { Save("lost", aes); }, FailsWith("cannot be saved"));
    }));
    EXPECT_FALSE(fs::exists(folder.Path() / (file + ".tmp"s)));
    EXPECT_TRUE(ChildProcess::RunWithReadOnly(folder.Path(), [&] {
        EXPECT_THAT([&] { Save("lost", aes); }, FailsWith("cannot be saved"));
        EXPECT_THAT([&] { SaveFiles::Delete("dock"); }, FailsWith("cannot be deleted"));
        EXPECT_EQ(Load(aes), "good");
    }));
    // Compared last, so that it covers both failed saves and the failed deletion.
    EXPECT_EQ(folder.Read(previousFile), previous);
}

TEST_F(SaveFilesTest, RefusesNamesThatAreNotPlain) {
    // A null would cut "dock\0x" to dock in a C string, an absolute path would replace the folder
    // it is joined to, and 300 characters exceed the 255 that common file systems allow.
    const std::string names[] = {
        "", ".", "..", "../out", folder.Path() / "out", "a/b", "..\\out", "dock\0x"s, std::string(300, 'n'),
    };
    for (const std::string& name : names) {
        EXPECT_THAT([&] { Save("text", {name}); }, FailsWith("not a valid name")) << name;
        EXPECT_THAT([&] { Load({name}); }, FailsWith("not a valid name")) << name;
        EXPECT_THAT([&] { SaveFiles::Exists(name); }, FailsWith("not a valid name")) << name;
        EXPECT_THAT([&] { SaveFiles::Delete(name); }, FailsWith("not a valid name")) << name;
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(SaveFilesTest, NoNameCollidesWithAnotherFile) {
    folder.Write("preferences.db", "untouched");
    const std::string names[] = {"dock.save.previous", "dock.save.tmp", "dock.save", "preferences.db",
                                 "dock"};
    for (const std::string& name : names) {
        // Two saves give each name a previous copy too. That of dock is dock.save.previous, while
        // the record of that name goes to dock.save.previous.save.
        Save("old", {name});
        Save(name, {name});
    }
    // Loaded after all are saved, so that a name which overwrote an earlier one shows.
    for (const std::string& name : names) {
        EXPECT_EQ(Load({name}), name);
    }
    EXPECT_EQ(folder.Read("preferences.db"), "untouched");
}

TEST_F(SaveFilesTest, AKilledProcessLeavesTheOldRecordOrTheNew) {
    // 12 gives "12" and 20,000 spaces, which makes each write long, and stoi stops at the first
    // space.
    const auto textOf = [](int number) { return std::to_string(number) + std::string(20'000, ' '); };
    Save("beside", aes, "other");

    int number = 0;
    const auto saveForever = [&](const auto& report) {
        while (true) {
            Save(textOf(++number), aes);
            report(number);
        }
    };
    for (int round = 0; round < 60; ++round) {
        const int saved = ChildProcess::KillWhileWorking(round * 130us, saveForever);
        number = std::stoi(Load(aes));
        // The new file can be in place before its number is reported, so one more is right too.
        ASSERT_THAT(number, testing::AnyOf(saved, saved + 1)) << round;
        ASSERT_EQ(Load(aes, "other"), "beside") << round;
    }
}
