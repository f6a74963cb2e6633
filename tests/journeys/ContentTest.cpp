#include "engine/content/Content.h"

#include <map>

#include <gmock/gmock.h>

#include "core/persistence/PPrefVariables.h"
#include "core/persistence/SerializableScriptableObject.h"
#include "meta/arenas/PvPArenaSO.h"
#include "meta/gacha/GachaPack.h"
#include "meta/gacha/GachaPacksCollection.h"
#include "playtest/Driver.h"
#include "support/ProjectFolder.h"

namespace fs = std::filesystem;

TEST(RealContent, HasNoMistake) {
    const Playtest::Driver driver;
    EXPECT_THAT(Engine::Content::CheckAll(), testing::IsEmpty());
}

// Two items with one guid would share the player's progress, and a file's name alone is enough for that.
TEST(RealContent, GivesNoTwoAssetsTheSameGuid) {
    const Playtest::Driver driver;
    const fs::path content = ProjectFolder() / "content";

    std::map<std::string, std::string> namesByGuid;
    for (const fs::path& file : fs::recursive_directory_iterator(content / "assets")) {
        if (file.extension() != ".yaml") {
            continue;
        }

        const std::string name = file.lexically_relative(content).replace_extension();
        if (const auto asset =
                Engine::Content::Load<Engine::Object>(name).As<SerializableScriptableObject>()) {
            const auto [first, isNew] = namesByGuid.try_emplace(asset->Guid(), name);
            EXPECT_TRUE(isNew) << name << " has the guid of " << first->second << ": " << asset->Guid();
        }
    }
}

// The draw of a won match's pack knows a pack's kind by its name: a kind that its rows name and the
// collection lacks would give no pack at all.
TEST(RealContent, TheDrawOfAWonMatchsPackFindsOneInEveryRowAndOnEveryWin) {
    const Playtest::Driver driver;
    const auto yard = Engine::Content::Load<PvPArenaSO>("arenas/yard");
    const auto position = Engine::Content::Load<PPrefIntVariable>("packs/sequence-position");
    const auto collection =
        Engine::Content::Load<GachaSystem::Core::GachaPacksCollection>("packs/collection");

    for (const int start : {0, 100, 200}) {
        position->SetValue(start);
        for (int wins = 0; wins < 12; ++wins) {
            yard->SetTotalNumOfWonMatches(wins);
            EXPECT_TRUE(collection->GetRandom())
                << "from position " << start << ", after " << wins << " wins";
        }
    }
}
