#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "competition/RegisterTypes.h"
#include "competition/leaderboard/PlayerDatabaseSO.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/render/PictureFiles.h"
#include "engine/storage/Preferences.h"
#include "journeys/support/Leaderboard.h"
#include "journeys/support/Steps.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "shell/economy/CurrencySO.h"
#include "support/Eventually.h"
#include "support/LoopbackHttpServer.h"

using namespace Engine;
using namespace Playtest;
using Answer = LoopbackHttpServer::Answer;

namespace {

constexpr std::string_view stripAvatar = "MainPage/Body/Profile/Avatar";
constexpr std::string_view panelAvatar = "ProfilePanel/Body/Content/Avatar";
constexpr std::string_view playerRowAvatar = "PlayerSection/PlayerRow/Avatar";

Ref<Sprite> Picture(const std::string& file) {
    return Content::Load<Sprite>(file);
}

/// The real game, whose player opens the profile from the home screen's main page.
class ProfileJourneyTest : public testing::Test {
protected:
    explicit ProfileJourneyTest(const DriverOptions& options = {}) : driver(options) {}

    void OpenHome() {
        driver.Tap("HomeButton");
        driver.Wait(1);
    }

    void OpenProfile() {
        driver.Tap("Profile");
        driver.Wait(0.5);
    }

    void CloseProfile() {
        driver.Tap("ProfilePanel/Body/CloseButton");
        driver.Wait(0.5);
    }

    /// Taps the name, clears it, types `name` and ends with Return.
    void EnterName(const std::string& name) {
        driver.Tap("NameField");
        for (int character = 0; character < 13; ++character) {
            driver.PressKey(Key::Backspace);
        }
        driver.Type(name);
        driver.PressKey(Key::Return);
        driver.Wait(0.6);
    }

    static std::string StoredName() { return Content::Load<PPrefStringVariable>("players/name")->GetValue(); }
    static bool Shows(std::string_view name) { return FindOnScreen(name).has_value(); }

    void Pick(std::string_view cell) {
        driver.Tap(fmt::format("Content/{}", cell));
        driver.Wait(0.5);
    }

    /// With CARROWIND_SCREENSHOTS set, keeps a picture of the screen there to look at.
    void Keep(const std::string& name) {
        if (const char* folder = std::getenv("CARROWIND_SCREENSHOTS")) {
            PictureFiles::WritePng(fmt::format("{}/profile-{}.png", folder, name), driver.Screenshot());
        }
    }

    Driver driver;
};

}  // namespace

TEST_F(ProfileJourneyTest, ANameIsTypedInCapitalsShownAsTypedEverywhereAndABotsNameIsRefused) {
    RunSteps(driver, "wait 3");
    OpenHome();
    EXPECT_EQ(Reads("Profile/Name"), StoredName());
    OpenProfile();
    Keep("opened");

    EnterName("zoë <b>7");
    EXPECT_EQ(StoredName(), "ZOË <B>7");
    EXPECT_EQ(Reads("NameField/Text"), "ZOË <B>7");
    EXPECT_FALSE(Shows("NameTaken"));

    // A bot's name, typed as a player would, comes back as the player's own, with a word on why.
    std::string botName = Content::Load<PlayerDatabaseSO>("players/database")->BotInfos()[5]->name();
    std::ranges::transform(botName, botName.begin(),
                           [](unsigned char letter) { return std::tolower(letter); });
    EnterName(botName);
    Keep("refused");
    EXPECT_EQ(StoredName(), "ZOË <B>7");
    EXPECT_EQ(Reads("NameField/Text"), "ZOË <B>7");
    EXPECT_TRUE(Shows("NameTaken"));
    driver.Wait(2.5);
    EXPECT_FALSE(Shows("NameTaken"));

    CloseProfile();
    EXPECT_EQ(Reads("Profile/Name"), "ZOË <B>7");
    OpenLeaderboard(driver);
    EXPECT_EQ(Reads("PlayerSection/PlayerRow/Name"), "ZOË <B>7");
    driver.Relaunch();
    EXPECT_EQ(StoredName(), "ZOË <B>7");
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(ProfileJourneyTest, AvatarsAndFramesArePutInUseOrUnlockedForCoinsAndGemsAndShowOnTheBoard) {
    RunSteps(driver, "pref float Coins 700\npref float Gems 30\nwait 3");
    OpenHome();
    EXPECT_EQ(ShownPicture(stripAvatar), Picture("art/avatars/propbot.svg"));
    EXPECT_EQ(ShownPicture(std::string(stripAvatar) + "/Frame"), Picture("art/frames/wood.svg"));
    OpenProfile();

    Pick("Fox");
    EXPECT_EQ(ShownPicture(panelAvatar), Picture("art/avatars/propbot.svg")) << "only picked";
    driver.Tap("Detail/Actions/Use");
    driver.Wait(0.5);
    EXPECT_EQ(ShownPicture(panelAvatar), Picture("art/avatars/fox.svg"));

    // Cowpoke costs 400 of the 700 coins, and is the player's once paid for.
    Pick("Cowpoke");
    EXPECT_EQ(Reads("Detail/Actions/Unlock"), "400");
    driver.Tap("Detail/Actions/Unlock");
    driver.Wait(0.5);
    EXPECT_EQ(Content::Load<CurrencySO>("currencies/coins")->GetValue(), 300);
    driver.Tap("Detail/Actions/Use");
    driver.Wait(0.5);
    EXPECT_EQ(ShownPicture(panelAvatar), Picture("art/avatars/cowboy.svg"));

    // The frames: Gold is out of reach, Laurel takes 20 of the 30 gems.
    driver.Tap("FramesTab");
    driver.Wait(0.5);
    Pick("Gold");
    Keep("out-of-reach");
    EXPECT_EQ(Reads("Detail/Actions/Missing"), "700 more needed");
    Pick("Laurel");
    driver.Tap("Detail/Actions/Unlock");
    driver.Wait(0.5);
    driver.Tap("Detail/Actions/Use");
    driver.Wait(0.5);
    Keep("laurel");
    EXPECT_EQ(Content::Load<CurrencySO>("currencies/gems")->GetValue(), 10);
    EXPECT_EQ(ShownPicture(std::string(panelAvatar) + "/Frame"), Picture("art/frames/laurel.svg"));

    CloseProfile();
    EXPECT_EQ(ShownPicture(stripAvatar), Picture("art/avatars/cowboy.svg"));
    OpenLeaderboard(driver);
    EXPECT_EQ(ShownPicture(playerRowAvatar), Picture("art/avatars/cowboy.svg"));
    EXPECT_EQ(ShownPicture(std::string(playerRowAvatar) + "/Frame"), Picture("art/frames/laurel.svg"));

    driver.Relaunch();
    RunSteps(driver, "wait 3");
    OpenHome();
    EXPECT_EQ(ShownPicture(stripAvatar), Picture("art/avatars/cowboy.svg"));
    EXPECT_EQ(ShownPicture(std::string(stripAvatar) + "/Frame"), Picture("art/frames/laurel.svg"));
    EXPECT_EQ(driver.ErrorCount(), 0);
}

namespace {

/// A server on this machine for the country lookup. Until the test lets it find the country, it fails every
/// other request and answers the others with a failure of the service's own.
struct LookupServer {
    std::atomic<bool> isFound = false;
    std::atomic<int> failures = 0;
    LoopbackHttpServer server{[this](const std::string&) {
        if (isFound) {
            return Answer::Json(R"({"geoplugin_status": 200, "geoplugin_countryCode": "FR"})");
        }
        return ++failures % 2 ? Answer::Status(503) : Answer::Json(R"({"geoplugin_status": 404})");
    }};
};

/// The first launch of a player whose country the lookup asks that server for. The server comes first, so
/// that the game is launched with its address.
class CountryLookupJourneyTest : protected LookupServer, public ProfileJourneyTest {
protected:
    CountryLookupJourneyTest()
        : ProfileJourneyTest({.launchOptions = {{std::string(Competition::geoUrlOption), server.Url()}}}) {}

    /// Steps the game until `condition` holds, while the server answers in its own time.
    bool StepUntil(const std::function<bool()>& condition) {
        return Eventually([&] {
            driver.Step();
            return condition();
        });
    }
};

}  // namespace

TEST_F(CountryLookupJourneyTest, TheFlagArrivesAfterFailedLookupsAndIsNeverAskedForAgain) {
    RunSteps(driver, "wait 3");
    OpenHome();
    const std::string stripFlag = std::string(stripAvatar) + "/Flag/Picture";
    ASSERT_TRUE(StepUntil([&] { return failures >= 4; }));
    EXPECT_EQ(ShownPicture(stripFlag), Picture("art/flags/us.png")) << "no country is known yet";

    isFound = true;
    ASSERT_TRUE(StepUntil([&] { return ShownPicture(stripFlag) == Picture("art/flags/fr.png"); }));
    EXPECT_EQ(Preferences::GetString("playerCountryCode"), "FR");
    Keep("flag");
    OpenProfile();
    EXPECT_EQ(ShownPicture(std::string(panelAvatar) + "/Flag/Picture"), Picture("art/flags/fr.png"));
    CloseProfile();
    OpenLeaderboard(driver);
    EXPECT_EQ(ShownPicture(std::string(playerRowAvatar) + "/Flag/Picture"), Picture("art/flags/fr.png"));

    const int requests = server.RequestCount();
    driver.Relaunch();
    RunSteps(driver, "wait 3");
    EXPECT_EQ(server.RequestCount(), requests);
    EXPECT_EQ(driver.ErrorCount(), 0);
}
