/*
 * Drives RemoteSettings through three updates, without a source, with a table and with none, and
 * checks that the values of the last good one stay in use.
 */
#include "engine/services/RemoteSettings.h"

#include <gmock/gmock.h>

#include "engine/base/Culture.h"

using namespace Engine;

TEST(RemoteSettings, AnswersFromTheLastUpdateThatSucceeded) {
    std::vector<bool> outcomes;
    const auto note = [&](bool succeeded) { outcomes.push_back(succeeded); };
    RemoteSettings::ForceUpdate(note);

    // A comma as the decimal separator must not change how "2.5" is read.
    Culture::SetCurrent({.decimalSeparator = ","});
    const auto source = std::make_shared<LocalSettingsSource>();
    source->table = SettingsTable{{"lives", "3"}, {"speed", "2.5"}, {"ads", "True"}, {"banner", ""}};
    RemoteSettings::Use(source);
    // Installing a source fetches nothing, so the default answers until the next update.
    EXPECT_EQ(RemoteSettings::GetInt("lives", 7), 7);

    RemoteSettings::ForceUpdate(note);
    source->table.reset();
    RemoteSettings::ForceUpdate(note);

    EXPECT_THAT(outcomes, testing::ElementsAre(true, true, false));
    EXPECT_EQ(RemoteSettings::GetInt("lives", 7), 3);
    // "2.5" is no whole number, so the default 7 comes back and not a shortened 2.
    EXPECT_EQ(RemoteSettings::GetInt("speed", 7), 7);
    EXPECT_EQ(RemoteSettings::GetFloat("speed", 1), 2.5f);
    EXPECT_TRUE(RemoteSettings::GetBool("ads", false));
    EXPECT_EQ(RemoteSettings::GetString("banner", "default"), "");
    EXPECT_EQ(RemoteSettings::GetString("absent", "default"), "default");
}
