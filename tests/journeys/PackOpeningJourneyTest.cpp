#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "engine/content/Content.h"
#include "engine/render/PictureFiles.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/ItemManagerSO.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/unpack/OpenPackAnimationSM.h"
#include "meta/unpack/UnpackEventCode.h"
#include "playtest/Driver.h"
#include "playtest/Sight.h"
#include "shell/economy/CurrencyManager.h"

using namespace Engine;
using GachaSystem::Core::GachaPack;
using Quenloft::Events::GameEventHandler;
using testing::UnorderedElementsAreArray;
using VantorGames::UnpackAnimation::OpenPackAnimationSM;

namespace {

/// A card as the player read it: its name and the amount written on it.
struct SeenCard {
    std::string name;
    std::string amount;

    friend bool operator==(const SeenCard&, const SeenCard&) = default;
    friend void PrintTo(const SeenCard& card, std::ostream* out) { *out << card.name << " " << card.amount; }
};

/// The pack opening over the home screen of the real game, as a player goes through it.
class PackOpeningJourneyTest : public testing::Test {
protected:
    /// Away from the skip button, which sits top right.
    static constexpr Vector2 middle{270, 620};
    static constexpr const char* managers[] = {"crew/manager", "gear/rotors/manager", "gear/claws/manager",
                                               "gear/batteries/manager"};

    /// Opens the home screen from the level, as its button does.
    void OpenHome() {
        driver.Wait(3);
        driver.Tap("HomeButton");
        driver.Wait(1);
        ASSERT_TRUE(Playtest::FindOnScreen("HomeScreen/Dock/MainTab"));
    }

    /// As a reward hands over a pack.
    static void GivePack(const std::string& name) {
        const OpenPackAnimationSM::Packs packs{Content::Load<GachaPack>(name).Share()};
        Payload payload;
        payload.Add(Value());
        payload.Add(Value(packs));
        payload.Add(Value());
        GameEventHandler::Invoke(UnpackEventCode::OnUnpackStart, payload);
    }

    /// The first text whose path ends so, empty when none shows.
    static std::string TextOf(std::string_view ending) {
        for (const Playtest::UiElement& element : Playtest::ListUi()) {
            if (element.path.ends_with(ending)) {
                return element.text;
            }
        }
        return {};
    }

    static bool Shows(std::string_view ending) { return Playtest::FindOnScreen(ending).has_value(); }

    /// Waits in steps of a tenth of a second until one of the objects shows, and gives it; empty after
    /// `seconds`.
    std::string WaitForOneOf(const std::vector<std::string>& endings, double seconds = 6) {
        for (double waited = 0; waited <= seconds; waited += 0.1) {
            for (const std::string& ending : endings) {
                if (Shows(ending)) {
                    return ending;
                }
            }
            driver.Wait(0.1);
        }
        return {};
    }

    bool WaitFor(const std::string& ending) { return !WaitForOneOf({ending}).empty(); }

    /// The cards of the summary now up, in its order. Each cell writes its amount, then its name.
    static std::vector<SeenCard> SummaryCards() {
        std::vector<SeenCard> cards;
        for (const Playtest::UiElement& element : Playtest::ListUi()) {
            if (element.path.find("SummaryPanel/Cells/") == std::string::npos) {
                continue;
            }
            if (element.path.ends_with("/Amount/Label")) {
                cards.push_back({{}, element.text});
            } else if (element.path.ends_with("/Name") && !cards.empty()) {
                cards.back().name = element.text;
            }
        }
        return cards;
    }

    /// Every text that shows runs out of its box, as "path: text".
    static std::vector<std::string> Overflowing() {
        std::vector<std::string> found;
        for (const Playtest::UiElement& element : Playtest::ListUi()) {
            if (element.overflows) {
                found.push_back(element.path + ": " + element.text);
            }
        }
        return found;
    }

    static std::map<std::string, int> CardCounts() {
        std::map<std::string, int> counts;
        for (const char* manager : managers) {
            for (const auto& item : *Content::Load<ItemManagerSO<>>(manager)->Items()) {
                counts[ItemSOHelper::GetDisplayName(*item)] = ItemSOHelper::GetNumOfCards(*item);
            }
        }
        return counts;
    }

    static std::vector<float> Balances() {
        const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
        return {currencies->GetCurrencySO(CurrencyType::Standard)->GetValue(),
                currencies->GetCurrencySO(CurrencyType::Premium)->GetValue()};
    }

    /// Keeps a picture of the moment where CARROWIND_SCREENSHOTS names a folder.
    void Picture(const std::string& moment) {
        if (const char* folder = std::getenv("CARROWIND_SCREENSHOTS")) {
            PictureFiles::WritePng(fmt::format("{}/PackOpening-{}.png", folder, moment), driver.Screenshot());
        }
    }

    Playtest::Driver driver;
};

/// What the cards granted beyond the balances and counts before: the currencies' amounts written as on a
/// card, and each item's new cards.
std::vector<SeenCard> Granted(const std::vector<float>& balancesBefore,
                              const std::map<std::string, int>& before,
                              const std::vector<float>& balancesAfter,
                              const std::map<std::string, int>& after) {
    std::vector<SeenCard> granted;
    for (size_t currency = 0; currency < balancesBefore.size(); ++currency) {
        if (const int gained = static_cast<int>(balancesAfter[currency] - balancesBefore[currency]);
            gained != 0) {
            granted.push_back({{}, fmt::format("+{}", gained)});
        }
    }
    for (const auto& [name, count] : after) {
        if (const int gained = count - before.at(name); gained != 0) {
            granted.push_back({name, fmt::format("x{}", gained)});
        }
    }
    return granted;
}

/// The cards with their currency cards' names left out, which the balances cannot tell apart.
std::vector<SeenCard> AsGranted(std::vector<SeenCard> cards) {
    for (SeenCard& card : cards) {
        if (card.amount.starts_with("+")) {
            card.name.clear();
        }
    }
    return cards;
}

}  // namespace

TEST_F(PackOpeningJourneyTest, APlayerTapsThroughAPackCardByCardAndSkipsTheNextToItsSummary) {
    OpenHome();
    const auto balances = Balances();
    const auto counts = CardCounts();

    GivePack("packs/classic");
    driver.Wait(0.25);
    Picture("1-Drop");
    ASSERT_TRUE(WaitFor("Ui/TapToOpen"));
    driver.Wait(1);
    Picture("2-Waiting");
    EXPECT_EQ(TextOf("Ui/PackName"), "Classic Pack");
    EXPECT_TRUE(Shows("Ui/Skip"));
    EXPECT_FALSE(Shows("HomeScreen/Dock/MainTab")) << "the opening covers the home screen";

    // Card by card: each is read once its prompt, or a new item's title, is up; the next tap brings the next.
    std::vector<SeenCard> shown;
    driver.Tap(middle);
    driver.Wait(0.55);
    Picture("3-CardInFlight");
    for (;;) {
        const std::string next =
            WaitForOneOf({"Ui/TapToContinue", "Ui/NewLine", "SummaryFrame/TapToContinue"});
        ASSERT_FALSE(next.empty()) << "after " << shown.size() << " cards";
        if (next == "SummaryFrame/TapToContinue") {
            break;
        }
        if (next == "Ui/NewLine") {
            driver.Wait(1);
        }
        shown.push_back({TextOf("ShownCard/Name"), TextOf("ShownCard/Amount/Label")});
        Picture(fmt::format("4-Card{}{}", shown.size(), next == "Ui/NewLine" ? "-New" : ""));
        ASSERT_LT(shown.size(), 20u);
        driver.Tap(middle);
    }
    ASSERT_TRUE(WaitFor("SummaryFrame/TapToContinue"));
    driver.Wait(1);
    Picture("5-Summary");
    EXPECT_THAT(SummaryCards(), UnorderedElementsAreArray(shown));
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    EXPECT_THAT(AsGranted(shown),
                UnorderedElementsAreArray(Granted(balances, counts, Balances(), CardCounts())));

    driver.Tap(middle);
    driver.Wait(1);
    EXPECT_TRUE(Shows("HomeScreen/Dock/MainTab")) << "the home screen is back";

    // The second pack is skipped from its bag straight to all that it held.
    const auto balancesBeforeSkip = Balances();
    const auto countsBeforeSkip = CardCounts();
    GivePack("packs/ultra");
    ASSERT_TRUE(WaitFor("Ui/Skip"));
    driver.Tap("Ui/Skip");
    ASSERT_TRUE(WaitFor("SummaryFrame/TapToContinue"));
    driver.Wait(1);
    Picture("6-SkippedSummary");
    const std::vector<SeenCard> skipped = SummaryCards();
    EXPECT_GE(skipped.size(), 4u);
    EXPECT_THAT(Overflowing(), testing::IsEmpty());
    EXPECT_THAT(AsGranted(skipped), UnorderedElementsAreArray(Granted(balancesBeforeSkip, countsBeforeSkip,
                                                                      Balances(), CardCounts())));
    driver.Tap(middle);
    driver.Wait(1);
    EXPECT_TRUE(Shows("HomeScreen/Dock/MainTab"));
    EXPECT_EQ(driver.ErrorCount(), 0);
}
