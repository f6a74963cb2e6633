/*
 * Sets balances on the currencies and reads back the text of the bars on a spawned screen. The
 * fixture supplies that screen, and Bar() reaches a single bar to switch it off, overwrite its
 * text or listen to its plus button. The last test adds a second screen to see which one
 * MainCurrencyUI answers for.
 */
#include "shell/economy/CurrencyUI.h"

#include <gmock/gmock.h>

#include "engine/ui/ScreenSpace.h"
#include "shell/economy/CurrencyBarsFixture.h"
#include "shell/economy/MainCurrencyUI.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class CurrencyUITest : public CurrencyBarsFixture {
protected:
    Ref<CurrencyUI> Bar(const std::string& name) const {
        return bars->Find("CurrencyBars/" + name)->GetComponent<CurrencyUI>();
    }
};

}  // namespace

TEST_F(CurrencyUITest, ShowsTheBalanceLessWhatIsHiddenInTheGamesShortForm) {
    // The text is balance less hidden, with a floor of zero: 120 - 130 shows 0. 120 - 20.5 is 99.5
    // and shows 100, while 1234.5 shows 1,234. 3e9 shows as 2.15B, the short form of the largest
    // 32-bit int, 2,147,483,647.
    const struct {
        float balance, hidden;
        const char* shown;
    } cases[] = {{120, 130, "0"},      {120, 20.5f, "100"}, {1234.5f, 0, "1,234"},
                 {12345, 0, "12.34K"}, {3e9f, 0, "2.15B"},  {-5, 0, "0"}};
    for (const auto& [balance, hidden, shown] : cases) {
        Currency(CurrencyType::Standard)->SetValue(balance);
        Currency(CurrencyType::Standard)->SetHiddenValue(hidden);
        EXPECT_EQ(Shown("Coins"), shown) << balance << " - " << hidden;
    }
}

TEST_F(CurrencyUITest, ABarThatIsToldNotToUpdateOrIsDisabledCatchesUpWhenItMayAgain) {
    const Ref<CurrencySO> gems = Currency(CurrencyType::Premium);
    gems->SetValue(10);
    Bar("Gems")->SetIsTextUpdateEnabled(false);
    gems->SetValue(25);
    EXPECT_EQ(Shown("Gems"), "10");
    // Writing an amount directly still works while updates are off, and -3 is floored to 0.
    // Switching updates on then brings back the balance of 25 without another change to it.
    Bar("Gems")->SetDisplayedAmount(-3);
    EXPECT_EQ(Shown("Gems"), "0");
    Bar("Gems")->SetIsTextUpdateEnabled(true);
    EXPECT_EQ(Shown("Gems"), "25");

    Bar("Gems")->SetEnabled(false);
    gems->SetValue(40);
    EXPECT_EQ(Shown("Gems"), "25");
    Bar("Gems")->SetEnabled(true);
    EXPECT_EQ(Shown("Gems"), "40");
    EXPECT_EQ(Bar("Gems")->DisplayedAmount(), 40);
}

TEST_F(CurrencyUITest, ThePlusAsksForMoreOfItsOwnCurrency) {
    std::vector<CurrencyType> asked;
    for (const char* name : {"Coins", "Gems"}) {
        Bar(name)->OnBuyMoreCurrencyBtnClicked.Add(
            Listener<CurrencyType>::Unowned([&asked](CurrencyType type) { asked.push_back(type); }));
    }
    game.Step();
    // Tapped in the opposite order to the subscriptions, so the expected list shows that the type
    // comes from the tapped bar.
    for (const char* name : {"Gems", "Coins"}) {
        game.Tap(
            ScreenSpace::RectOf(bars->Find(std::string("CurrencyBars/") + name + "/Plus")->GetRectTransform())
                .Center());
    }
    EXPECT_THAT(asked, ElementsAre(CurrencyType::Premium, CurrencyType::Standard));
}

TEST_F(CurrencyUITest, IconsFlyToTheBarsEnabledLastAndBackToTheEarlierOnesWhenThoseGo) {
    const auto iconOf = [](Ref<SceneObject> screen) {
        return screen->Find("CurrencyBars/Gems/Icon")->GetTransform()->Position();
    };
    const Ref<SceneObject> later = game.Spawn(screen);
    // Moves the second set of bars away; with both icons in one place the comparisons could not
    // tell the screens apart.
    later->Find("CurrencyBars")->GetTransform()->SetPosition({200, 500, 0});

    EXPECT_EQ(MainCurrencyUI::Instance()->GetIconPostion(CurrencyType::Premium), iconOf(later));
    later->SetActive(false);
    EXPECT_EQ(MainCurrencyUI::Instance()->GetIconPostion(CurrencyType::Premium), iconOf(bars));
    EXPECT_NE(iconOf(bars), iconOf(later));
}
