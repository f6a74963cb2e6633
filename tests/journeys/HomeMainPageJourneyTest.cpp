#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "core/persistence/PPrefVariables.h"
#include "engine/content/Content.h"
#include "engine/content/Json.h"
#include "engine/render/PictureFiles.h"
#include "engine/storage/SaveFiles.h"
#include "journeys/support/PackOpening.h"
#include "meta/gacha/GachaPack.h"
#include "meta/unpack/UnpackEventCode.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "shell/economy/CurrencySO.h"
#include "support/TempFolder.h"

using namespace Engine;
using namespace Playtest;
using testing::ElementsAre;

namespace {

/// A player's device with four packs in the dock, none of them started: a Classic pack (3 hours), a Great one
/// (8 hours), a Classic one that has only 2 hours to go, and an Ultra one (12 hours).
constexpr const char* fullDock = R"({"gachaPackDockSlots": [
    {"gachaPackGUID": "pack-classic", "gachaPackUnlockedDuration": 10800, "state": 2},
    {"gachaPackGUID": "pack-great", "gachaPackUnlockedDuration": 28800, "state": 2},
    {"gachaPackGUID": "pack-classic", "gachaPackUnlockedDuration": 7200, "state": 2},
    {"gachaPackGUID": "pack-ultra", "gachaPackUnlockedDuration": 43200, "state": 2}]})";

/// The packs that the pack opening is asked to open, while it lasts.
struct UnpackRequests : Record {
    UnpackRequests() {
        Quenloft::Events::GameEventHandler::AddActionEvent(
            UnpackEventCode::OnUnpackStart, Listener<const Payload&>(this, [this](const Payload& payload) {
                packCounts.push_back(
                    payload[1].Get<std::vector<std::shared_ptr<GachaSystem::Core::GachaPack>>>().size());
            }));
    }

    std::vector<std::size_t> packCounts;
};

/// The real game on that device, played by the pointer from the home screen's main page.
class HomeMainPageJourneyTest : public testing::Test {
protected:
    HomeMainPageJourneyTest() {
        SaveFiles::Open(data.Path());
        SaveFiles::SaveRecord("default", ParseJson(fullDock, "dock"),
                              {"pack-dock", EncryptionType::None, ""});
        driver.emplace(DriverOptions{.dataFolder = data.Path()});
        driver->Wait(3);
    }

    void OpenHome() {
        driver->Tap("HomeButton");
        driver->Wait(1);
    }

    /// What the dock's four slots say, in slot order: each visible text of a slot, joined by "|".
    static std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        for (const UiElement& element : ListUi()) {
            if (element.path.ends_with("/DockSlot")) {
                slots.emplace_back();
            } else if (element.path.find("/DockSlot/") != std::string::npos && !slots.empty()) {
                slots.back() += (slots.back().empty() ? "" : "|") + element.text;
            }
        }
        return slots;
    }

    /// The dock slot at that index, where a finger would tap it.
    static Vector2 SlotAt(int index) {
        int seen = 0;
        for (const UiElement& element : ListUi()) {
            if (element.path.ends_with("/DockSlot") && seen++ == index) {
                return element.rect.Center();
            }
        }
        throw std::runtime_error("there is no such dock slot");
    }

    void TapSlot(int index) {
        driver->Tap(driver->area.ToWindow(SlotAt(index)));
        driver->Wait(0.5);
    }

    /// Taps a rewarded-ad button, and watches the ad to its end.
    void WatchAd(std::string_view button) {
        driver->Tap(button);
        driver->Wait(0.5);
        if (FindOnScreen("Rewarded/Success")) {
            driver->Tap("Rewarded/Success");
        }
        driver->Wait(0.5);
    }

    static bool IsShown(std::string_view name) { return FindOnScreen(name).has_value(); }

    static float Balance(const std::string& currency) {
        return Content::Load<CurrencySO>("currencies/" + currency)->GetValue();
    }

    /// With CARROWIND_SCREENSHOTS set, keeps a picture of the screen there to look at.
    void Keep(const std::string& name) {
        if (const char* folder = std::getenv("CARROWIND_SCREENSHOTS")) {
            PictureFiles::WritePng(std::string(folder) + "/home-" + name + ".png", driver->Screenshot());
        }
    }

    TempFolder data;
    std::optional<Driver> driver;
};

}  // namespace

TEST_F(HomeMainPageJourneyTest, APlayerClaimsTheGiftsAndUnlocksOpensSpeedsUpAndSwapsPacks) {
    OpenHome();
    Keep("start");
    EXPECT_THAT(Slots(), ElementsAre("3h |Tap to\nunlock", "8h |Tap to\nunlock", "2h |Tap to\nunlock",
                                     "12h |Tap to\nunlock"));

    // Both gifts are due on the first day; a claimed one counts down to the next.
    driver->Tap("CooldownGift");
    driver->Tap("DailyGift");
    driver->Wait(1.5);
    EXPECT_EQ(Balance("coins"), 150);
    EXPECT_EQ(Balance("gems"), 15);
    EXPECT_FALSE(IsShown("CooldownGift/Face/Claim"));
    EXPECT_TRUE(IsShown("CooldownGift/Face/Timer/Label"));
    EXPECT_TRUE(IsShown("DailyGift/Face/Timer/Label"));
    Keep("gifts-claimed");

    // The Classic pack offers its unlock and, with more than two hours to go, gems rather than an ad.
    TapSlot(0);
    Keep("info-waiting");
    EXPECT_TRUE(IsShown("SlotInfo/Buttons/StartUnlock"));
    EXPECT_TRUE(IsShown("SlotInfo/Buttons/OpenByGems"));
    EXPECT_FALSE(IsShown("SlotInfo/Buttons/OpenByAd"));
    driver->Tap("SlotInfo/Buttons/StartUnlock");
    driver->Wait(1);
    EXPECT_FALSE(IsShown("SlotInfo/Buttons/StartUnlock"));
    EXPECT_THAT(Slots(), ElementsAre("2h 59m |60", "8h |Waiting", "2h |Waiting", "12h |Waiting"));
    Keep("unlocking");

    // Its time runs while the game is closed.
    driver->clock->Advance(TimeSpan::FromSeconds(10801));
    driver->Relaunch();
    driver->Wait(3);
    OpenHome();
    EXPECT_THAT(Slots(),
                ElementsAre("OPEN!", "8h |Tap to\nunlock", "2h |Tap to\nunlock", "12h |Tap to\nunlock"));
    Keep("ready");
    TapSlot(0);
    EXPECT_TRUE(TapThroughPackOpening(*driver));
    EXPECT_FALSE(IsShown("SlotInfo/Body"));
    EXPECT_EQ(Slots().at(0), "Empty");

    // The Great pack is sped up by ads: two hours off, then, with two hours or less to go, open at once.
    TapSlot(1);
    driver->Tap("SlotInfo/Buttons/StartUnlock");
    driver->Wait(1);
    driver->clock->Advance(TimeSpan::FromHours(5));
    driver->Wait(0.5);
    TapSlot(1);
    Keep("info-unlocking");
    EXPECT_TRUE(IsShown("SlotInfo/Buttons/SkipByAd"));
    WatchAd("SlotInfo/Buttons/SkipByAd");
    EXPECT_FALSE(IsShown("SlotInfo/Buttons/SkipByAd"));
    EXPECT_TRUE(IsShown("SlotInfo/Buttons/OpenByAd"));
    WatchAd("SlotInfo/Buttons/OpenByAd");
    EXPECT_FALSE(IsShown("SlotInfo/Body"));
    EXPECT_EQ(Slots().at(1), "OPEN!");
    TapSlot(1);
    EXPECT_TRUE(TapThroughPackOpening(*driver));

    // The Ultra pack is sped up by gems once little of its unlock is left.
    TapSlot(3);
    driver->Tap("SlotInfo/Buttons/StartUnlock");
    driver->Wait(1);
    driver->clock->Advance(TimeSpan::FromSeconds(43200 - 1800));
    driver->Wait(0.5);
    TapSlot(3);
    Keep("info-gems");
    // The packs opened so far held gems of their own: half an hour costs ten.
    const auto gemsBefore = Balance("gems");
    driver->Tap("SlotInfo/Buttons/OpenByGems/Button");
    driver->Wait(1);
    EXPECT_EQ(Balance("gems"), gemsBefore - 10);
    EXPECT_FALSE(IsShown("SlotInfo/Body"));
    EXPECT_EQ(Slots().at(3), "OPEN!");

    // A pack that a won level could not fit is offered once, the next time the home screen opens; the ready
    // Ultra pack is chosen for it, opened and swapped out.
    Content::Load<PPrefStringVariable>("packdock/pending-pack")->SetValue("pack-great");
    driver->Tap("PlayButton");
    driver->Wait(1);
    OpenHome();
    Keep("replace");
    EXPECT_TRUE(IsShown("Replace/Body/Content/CollectAndReplace"));
    EXPECT_FALSE(IsShown("Replace/Body/Content/Replace"));
    driver->Tap("Replace/Body/Content/CollectAndReplace");
    driver->Wait(1);
    EXPECT_TRUE(TapThroughPackOpening(*driver));
    EXPECT_FALSE(IsShown("Replace/Body"));
    EXPECT_EQ(Slots().at(3), "8h |Tap to\nunlock");

    driver->Tap("PlayButton");
    driver->Wait(1);
    OpenHome();
    EXPECT_FALSE(IsShown("Replace/Body"));

    // An ad watched for the free pack asks the pack opening for one pack.
    const UnpackRequests requests;
    WatchAd("FreePack");
    EXPECT_EQ(requests.packCounts, std::vector<std::size_t>{1});
    EXPECT_TRUE(TapThroughPackOpening(*driver));
    EXPECT_EQ(driver->ErrorCount(), 0);
}
