/*
 * Tests saved data assets from their defaults through loading, saving and deletion, and the
 * manager that saves a list of them. Data is loaded on first use and Save does nothing before
 * that, so the tests touch Data() before they expect a file. A list holding just 1 comes from
 * DefaultData, which tells fresh defaults from data that was read back.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/persistence/SavedDataManager.h"
#include "support/LogWatch.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

struct Diary : SavedData {
    static void Describe(Type<Diary>& type) { type.Field("days", &Diary::days); }

    std::vector<int> days;
};

class DiarySO : public SavedDataSO<Diary> {
public:
    std::shared_ptr<Diary> DefaultData() override {
        const auto diary = SavedDataSO::DefaultData();
        diary->days = {1};
        return diary;
    }
};

class SavedDataTest : public testing::Test {
protected:
    // Looks the asset up at each call, so tests can go on using it after Relaunch.
    static Ref<DiarySO> Secret() { return Content::Load<DiarySO>("secret"); }

    SavedDataTest() {
        game.Write("assets/secret.yaml", "DiarySO: {saveFileName: secret, encryptionType: AES}");
    }

    TestGame game{[](TypeRegistry& types) {
        Core::RegisterTypes(types);
        types.Add<DiarySO>();
    }};
};

}  // namespace

TEST_F(SavedDataTest, LoadsOnFirstUseAndSavesOnlyWhatIsLoaded) {
    int loads = 0;
    Secret()->onDataLoaded.Add({Secret(), [&] { ++loads; }});
    Secret()->Save();
    EXPECT_FALSE(Secret()->IsSaveFileExist());

    Secret()->Data()->days.push_back(2);
    Secret()->Save();
    // Not saved, so the Load below drops the 3 and returns to the 1 and 2 in the file.
    Secret()->Data()->days.push_back(3);
    EXPECT_EQ(loads, 1);

    Secret()->Load();
    EXPECT_EQ(Secret()->Data()->days, (std::vector{1, 2}));
    EXPECT_THROW(SaveFiles::LoadRecord("default", {"secret", EncryptionType::AES, "wrong"}), SaveFileError);

    Secret()->Delete();
    EXPECT_FALSE(Secret()->IsSaveFileExist());
    EXPECT_EQ(Secret()->Data()->days, std::vector{1});
    // The three loads are the first use, the explicit Load and the one after Delete.
    EXPECT_EQ(loads, 3);
}

TEST_F(SavedDataTest, ARecordOfAnotherShapeFailsOneLoadAndLeavesNothingHalfRead) {
    const auto diary = game.Author<DiarySO>("open", "DiarySO: {saveFileName: open, key: mine}");
    // Key and file match the asset, but days is a number where Diary holds a list.
    SaveFiles::Save("mine", std::map<std::string, int>{{"days", 4}}, {"open", EncryptionType::None, ""});

    EXPECT_THROW(diary->Data(), SaveFileError);
    EXPECT_FALSE(diary->IsLoaded());
    // The failure does not stick: the next use gives the defaults.
    EXPECT_EQ(diary->Data()->days, std::vector{1});
}

TEST_F(SavedDataTest, TheManagerSavesOnPauseAndWhenDestroyedWhateverFailsBefore) {
    // Listed before secret in the manager, so each of its failures comes before secret has its
    // turn.
    const auto broken = game.Author<DiarySO>("broken", "DiarySO: {saveFileName: ../outside}");
    const auto manager = game.Spawn("components: [{SavedDataManager: {savedDataSOs: [broken, secret]}}]");
    EXPECT_TRUE(LogWatch::TakeError("outside"));
    EXPECT_TRUE(Secret()->IsLoaded());

    // Loading failed, so without this there would be no data to save and pausing would log no
    // error.
    broken->SetData(std::make_shared<Diary>());
    game.App().SetPaused(true);
    EXPECT_TRUE(LogWatch::TakeError("outside"));
    EXPECT_TRUE(Secret()->IsSaveFileExist());

    Secret()->Delete();
    Secret()->Data()->days = {7};
    // Resuming must not save, so the deleted file stays absent.
    game.App().SetPaused(false);
    EXPECT_FALSE(Secret()->IsSaveFileExist());

    DestroyNow(manager);
    EXPECT_TRUE(LogWatch::TakeError("outside"));
    game.Relaunch();
    // 7 is not the default, so it can only come from the save made on destruction.
    EXPECT_EQ(Secret()->Data()->days, std::vector{7});
}

TEST_F(SavedDataTest, AnAssetNeedsAFileNameButNoGuid) {
    EXPECT_THROW(game.Author<DiarySO>("homeless", "DiarySO: {}"), DataError);
    EXPECT_EQ(Secret()->Guid(), "secret");
    EXPECT_EQ(game.Author<DiarySO>("old", "DiarySO: {saveFileName: old, guid: a1}")->Guid(), "a1");
}
