/*
 * Links a manager to different settings services and reads values through its static getters.
 * Without a linked manager, or without the key, the caller's fallback comes back.
 */
#include "core/data/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "engine/base/FormatError.h"
#include "engine/services/RemoteSettings.h"
#include "support/TestGame.h"

using namespace Engine;
using VantorGames::RemoteConfigManager;

namespace {

class RemoteConfigManagerTest : public testing::Test {
protected:
    void Link(const std::string& service) {
        // The text is pasted in as the second component, so it is either a bare component name or
        // a braced entry with fields.
        game.Spawn("components: [{RemoteConfigManager: {serviceRef: .}}, " + service + "]");
    }

    TestGame game{Core::RegisterTypes};
};

}  // namespace

TEST_F(RemoteConfigManagerTest, OnlyTheEnginesServiceSeesTheRemoteSettings) {
    for (const auto& [service, expected] : {std::pair{"EngineRemoteSettingImplementation", 3},
                                            {"EngineRemoteConfigImplementation", 7},
                                            {"FirebaseRemoteConfig", 7}}) {
        // The first manager stays in charge, so every service needs a fresh launch.
        game.Relaunch();
        const auto source = std::make_shared<LocalSettingsSource>();
        // The table says 3 and the fallback is 7, so the result shows which one answered.
        source->table = SettingsTable{{"lives", "3"}};
        RemoteSettings::Use(source);
        EXPECT_EQ(RemoteConfigManager::GetInt("lives", 7), 7);

        Link(service);
        EXPECT_EQ(RemoteConfigManager::GetInt("lives", 7), expected) << service;
    }
}

TEST_F(RemoteConfigManagerTest, TheFirstManagersLocalTableIsParsedAsAsked) {
    Link("{LocalDictionaryRemoteConfigService: {localConfigDictionary: {speed: 2.5, ads: 'TRUE'}}}");
    EXPECT_FALSE(game.Spawn("components: [RemoteConfigManager]"));

    EXPECT_EQ(RemoteConfigManager::GetFloat("speed", 1), 2.5f);
    EXPECT_EQ(RemoteConfigManager::GetFloat("absent", 1), 1);
    EXPECT_EQ(RemoteConfigManager::GetString("speed", "slow"), "2.5");
    EXPECT_TRUE(RemoteConfigManager::GetBool("ads", false));
    // A fallback covers an absent key, not a bad value: "2.5" is no whole number, so this throws.
    EXPECT_THROW(RemoteConfigManager::GetInt("speed", 1), FormatError);
}
