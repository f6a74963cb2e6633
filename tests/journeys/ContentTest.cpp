#include "engine/content/Content.h"

#include <map>

#include <gmock/gmock.h>

#include "core/persistence/SerializableScriptableObject.h"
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
