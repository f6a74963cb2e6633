/*
 * Checks the package's real flag table against the pictures in its art folder, then the lookups on
 * top of it: by code, for the local player and at random. GetCountryInfo reports a missing code as
 * empty, while GetNationalFlag falls back to the flag of US.
 */
#include "competition/profile/NationalFlagManagerSO.h"

#include <set>

#include <gmock/gmock.h>

#include "competition/CompetitionGame.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/render/Sprite.h"
#include "support/ProjectFolder.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class NationalFlagManagerSOTest : public testing::Test {
protected:
    static Ref<NationalFlagManagerSO> Flags() {
        return Content::Load<NationalFlagManagerSO>("profile/flags");
    }

    CompetitionGame game;
};

}  // namespace

TEST_F(NationalFlagManagerSOTest, HasAnEntryForEachFlagOfThePackageByItsUpperCaseCode) {
    int pictures = 0;
    for (const fs::path& picture : fs::directory_iterator(FlagContentFolder() / "art/flags")) {
        ++pictures;
        std::string code = picture.stem();
        // Shifts each letter by the distance between the cases, so "fr" becomes "FR". This holds
        // for the letters a to z alone, so a picture's file name must consist of those.
        std::ranges::transform(code, code.begin(), [](char letter) { return letter - 'a' + 'A'; });
        const auto info = Flags()->GetCountryInfo(code);
        ASSERT_TRUE(info) << code;
        EXPECT_EQ(info->NationalFlag()->Size(), Vector2(320, 240)) << code;
    }

    // Without this, an empty folder would pass, as the loop would have nothing to check.
    EXPECT_GT(pictures, 240);
    // NO is also a word for false in YAML 1.1, and ON one for true. NO must be found as a code,
    // and ON must not appear in the table.
    for (const char* code : {"US", "GB", "NO", "ON"}) {
        EXPECT_EQ(Flags()->ContainsCountry(code), std::string_view(code) != "ON") << code;
    }
    for (const char* notACountry : {"ZZ", "EO", "us", "USA", ""}) {
        EXPECT_FALSE(Flags()->ContainsCountry(notACountry)) << notACountry;
    }
}

TEST_F(NationalFlagManagerSOTest, ShowsTheFlagOfUSForACodeThatTheTableLacks) {
    const Ref<Sprite> us = Flags()->GetNationalFlag("US");
    ASSERT_TRUE(us);
    // If FR had the same sprite as US, the comparisons with the fallback would prove nothing.
    EXPECT_NE(Flags()->GetNationalFlag("FR"), us);
    for (const char* missing : {"", "XK", "fr", "../fr"}) {
        EXPECT_EQ(Flags()->GetNationalFlag(missing), us) << missing;
        EXPECT_FALSE(Flags()->GetCountryInfo(missing)) << missing;
    }

    // Has to run before a code is set, since it covers the player without one.
    EXPECT_FALSE(Flags()->GetCountryInfoOfLocalPlayer());
    Flags()->PlayerCountryCode()->SetValue("FR");
    EXPECT_EQ(Flags()->GetCountryInfoOfLocalPlayer()->NationalFlag(), Flags()->GetNationalFlag("FR"));
}

TEST_F(NationalFlagManagerSOTest, DrawsAnyCountryOfTheTableAndNoneFromAnEmptyTable) {
    std::set<std::string> drawn;
    for (int draw = 0; draw < 3000; ++draw) {
        const auto country = Flags()->GetRandomCountryInfo();
        ASSERT_TRUE(country);
        EXPECT_EQ(country->second.NationalFlag(), Flags()->GetNationalFlag(country->first)) << country->first;
        drawn.insert(country->first);
    }
    // With about 250 entries and even draws, a given one is missed 3000 times in a row with a
    // chance near e^-12, about six in a million, so more than 230 leaves ample room.
    EXPECT_GT(drawn.size(), 230u);
    EXPECT_TRUE(drawn.contains("AD") && drawn.contains("ZW")) << "the first and the last";

    const auto empty = game.Author<NationalFlagManagerSO>("no-flags", "NationalFlagManagerSO: {}");
    EXPECT_FALSE(empty->GetRandomCountryInfo());
    // The fallback is looked up in the same table, so without an entry for US there is no flag at
    // all.
    EXPECT_FALSE(empty->GetNationalFlag("US"));
}
