/*
 * Tests the popup that sells standard currency for premium currency, using authored assets and a
 * spawned scene. A request arrives over GameEventHandler as an amount of coins with an optional
 * callback; the popup prices it through its exchange ratio, fills in two texts and shows itself. A
 * press on its button trades or refuses, answers the callback, raises the hide event and closes
 * the popup. The fixture records answers and hide events, so a test spawns the popup before it
 * asks and then compares those records with the balances.
 */
#include "meta/shop/CurrencyExchangePopupUI.h"

#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "meta/MetaGame.h"
#include "meta/shop/ShopProductExchangeRatioVariable.h"
#include "shell/economy/CurrencyExchangePopupEventCode.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/EconomyEvents.h"
#include "support/LogWatch.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Entry = EconomyEvents::Entry;

class CurrencyExchangePopupUITest : public testing::Test {
protected:
    CurrencyExchangePopupUITest() {
        // 50 gems buy 1000 coins, so the ratio is 50 / 1000 = 0.05 gems per coin. The prices
        // expected from the default popup all follow from it.
        game.Author<CurrencyProductSO>("coin-pack", R"(
            CurrencyProductSO: {currencyType: Premium, price: 50, currencyItems: {Standard: {value: 1000}}}
        )");
        game.Author<ShopProductExchangeRatioVariable>(
            "ratio", "ShopProductExchangeRatioVariable: {standardPackProduct: coin-pack}");
        // With no pack to derive it from, the ratio comes out as 1, so 250 coins cost 250 gems.
        game.Author<ShopProductExchangeRatioVariable>("even", "ShopProductExchangeRatioVariable: {}");
        GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnHideExchangeCurrencyPopupUI,
                                         Listener<>::Unowned([this] { ++hides; }));
    }

    static Ref<CurrencySO> Currency(CurrencyType type) {
        return CurrencyManager::Instance()->GetCurrencySO(type);
    }

    Ref<CurrencyExchangePopupUI> SpawnPopup(const char* ratio = "ratio") {
        // The text passes through fmt, so literal braces are doubled: {{value}} reaches the
        // RichText as {value}, the placeholder that the popup replaces. The one single pair takes
        // the name of the ratio asset.
        return game.Spawn<CurrencyExchangePopupUI>(fmt::format(R"(
            name: Popup
            rect: {{}}
            components:
              - CurrencyExchangePopupUI:
                  visibilityControllers: [Body]
                  exchangeButton: Exchange
                  exchangeRatio: {}
                  amountOfStandardCurrencyText: Coins
                  amountOfPremiumCurrencyText: Gems
                  resourceLocationProvider: {{resourceLocation: FreeMoney, itemId: exchange}}
                  onAffordableChanged: [{{target: Body/Exchange/Lit, call: SetActive}}]
            children:
              - name: Body
                components: [CanvasGroup, CanvasGroupVisibility: {{canvasGroup: ., animationTime: 0.2}}]
                children:
                  - {{name: Exchange, components: [Image, Button], children: [{{name: Lit}}]}}
                  - {{name: Coins, components: [RichText: "{{value}} coins"]}}
                  - {{name: Gems, components: [RichText: "for {{value}}"]}}
        )",
                                                               ratio));
    }

    /// Asks for the coins, with an answer that is written down.
    void Ask(float coins) {
        // The payload is positional: the coins as a float, then the callback. The lambda copies
        // the coins, so each answer is stored beside the request it belongs to, even when several
        // requests were made.
        GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI,
                                 {coins, Listener<bool>::Unowned([this, coins](bool isExchanged) {
                                      answers.emplace_back(coins, isExchanged);
                                  })});
    }

    // Invokes the click event directly, so no pointer position or hit test plays a part.
    static void Press(const Ref<CurrencyExchangePopupUI>& popup) {
        popup->GetObject()->Find("Body/Exchange")->GetComponent<Button>()->onClick.Invoke();
    }

    // Reads the interactable flag, not the opacity. The tests check it right after a request or a
    // press without waiting, so it has to switch at once although the fade is set to 0.2.
    static bool IsShown(const Ref<CurrencyExchangePopupUI>& popup) {
        return popup->GetObject()->Find("Body")->GetComponent<CanvasGroup>()->IsInteractable();
    }

    // Lit has no logic of its own; onAffordableChanged switches it through SetActive, so its
    // active state is the last value the popup reported.
    static bool LooksAffordable(const Ref<CurrencyExchangePopupUI>& popup) {
        return popup->GetObject()->Find("Body/Exchange/Lit")->IsActive();
    }

    static std::string Shown(const Ref<CurrencyExchangePopupUI>& popup, const char* text) {
        return popup->GetObject()->Find(std::string("Body/") + text)->GetComponent<TextGraphic>()->GetText();
    }

    // Declared first, so the game is built before the records below and destroyed after them.
    MetaGame game;
    std::vector<std::pair<float, bool>> answers;
    int hides = 0;
};

}  // namespace

// Rounding up means a fraction of a gem costs a whole one: 250 * 0.05 = 12.5 becomes 13, and a
// single coin at 0.05 costs 1. Zero coins stay free, so there is no minimum price of one gem.
TEST_F(CurrencyExchangePopupUITest, ThePremiumPriceIsTheRatioOfAStandardPackRoundedUp) {
    const auto popup = SpawnPopup();
    const auto even = SpawnPopup("even");
    const struct {
        Ref<CurrencyExchangePopupUI> popup;
        float coins, gems;
    } cases[] = {
        {popup, 250, 13}, {popup, 1000, 50}, {popup, 1, 1}, {popup, 0, 0}, {even, 250, 250}, {even, 0.5f, 1},
    };
    for (const auto& [shown, coins, gems] : cases) {
        EXPECT_EQ(shown->CalcRequiredAmountOfPremiumCurrency(coins), gems) << coins;
    }

    const auto ratio = Content::Load<ShopProductExchangeRatioVariable>("ratio");
    EXPECT_EQ(ratio->GetValue(), 0.05f);
    // The ratio is derived from the pack, so a value set from outside must leave it at 0.05.
    ratio->SetValue(3);
    EXPECT_EQ(ratio->GetValue(), 0.05f);
}

// The balance of 13 gems is exactly the price of 250 coins, which makes this the boundary where a
// trade must still succeed and leave 0.
TEST_F(CurrencyExchangePopupUITest, SellsTheCoinsForExactlyTheGemsTheyCostAndCloses) {
    const auto popup = SpawnPopup();
    EXPECT_FALSE(IsShown(popup));
    Currency(CurrencyType::Premium)->SetValue(13);
    Currency(CurrencyType::Standard)->SetValue(40);
    // Created after the balances are set, so the entries compared below come from the trade.
    const EconomyEvents events;

    Ask(250);
    EXPECT_TRUE(IsShown(popup));
    EXPECT_EQ(Shown(popup, "Coins"), "250 coins");
    EXPECT_EQ(Shown(popup, "Gems"), "for 13");

    Press(popup);
    EXPECT_EQ(Currency(CurrencyType::Premium)->GetValue(), 0);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 290);
    // The order matters to ElementsAre: the payment is booked before the coins. Both entries carry
    // the location and item id from the popup's resourceLocationProvider.
    EXPECT_THAT(events.entries, ElementsAre(Entry{EconomyEventCode::ConsumeResource, CurrencyType::Premium,
                                                  13, ResourceLocation::FreeMoney, "exchange"},
                                            Entry{EconomyEventCode::AcquireResource, CurrencyType::Standard,
                                                  250, ResourceLocation::FreeMoney, "exchange"}));
    EXPECT_THAT(answers, ElementsAre(std::pair(250.0f, true)));
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(IsShown(popup));
}

// One gem short of the price of 13. The refusal must leave both balances and the economy log
// untouched, yet still answer with false and close the popup.
TEST_F(CurrencyExchangePopupUITest, WithTooFewGemsNothingChangesAndTheCallerHearsSo) {
    const auto popup = SpawnPopup();
    Currency(CurrencyType::Premium)->SetValue(12);
    Currency(CurrencyType::Standard)->SetValue(40);
    const EconomyEvents events;

    Ask(250);
    Press(popup);
    EXPECT_EQ(Currency(CurrencyType::Premium)->GetValue(), 12);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 40);
    EXPECT_THAT(events.entries, IsEmpty());
    EXPECT_THAT(answers, ElementsAre(std::pair(250.0f, false)));
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(IsShown(popup));
}

TEST_F(CurrencyExchangePopupUITest, TheTradeLooksOutOfReachEachTimeItOpensWithTooFewGems) {
    const auto popup = SpawnPopup();
    // The popup is never closed between cases, so affordability has to be worked out anew on each
    // request. 270 coins cost 13.5, rounded up to 14, and are out of reach with 13 gems; 0 coins
    // cost nothing and are affordable with none.
    const struct {
        float gems, coins;
        bool affordable;
    } cases[] = {{12, 250, false}, {13, 250, true}, {13, 270, false}, {0, 0, true}, {700, 12000, true}};
    for (const auto& [gems, coins, affordable] : cases) {
        Currency(CurrencyType::Premium)->SetValue(gems);
        Ask(coins);
        EXPECT_EQ(LooksAffordable(popup), affordable) << gems << " gems for " << coins << " coins";
    }
}

TEST_F(CurrencyExchangePopupUITest, TheLatestRequestIsTheOneAnsweredAndOneWithoutACallbackAnswersNobody) {
    const auto popup = SpawnPopup();
    Currency(CurrencyType::Premium)->SetValue(700);
    Currency(CurrencyType::Standard)->SetValue(0);

    // A request without an amount is ignored: the popup stays hidden and its text keeps the raw
    // placeholder.
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, {});
    EXPECT_FALSE(IsShown(popup));
    EXPECT_EQ(Shown(popup, "Coins"), "{value} coins");

    // The second request replaces the first while the popup is open. The one for 1000 coins gets
    // no answer at all, not even false.
    Ask(1000);
    Ask(20);
    EXPECT_EQ(Shown(popup, "Gems"), "for 1");
    Press(popup);
    EXPECT_THAT(answers, ElementsAre(std::pair(20.0f, true)));

    // No callback comes with this one. The trade must still go through, and the callback of the
    // request before it must not be called again.
    GameEventHandler::Invoke(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI, {12000.0f});
    EXPECT_EQ(Shown(popup, "Coins"), "12K coins");
    EXPECT_EQ(Shown(popup, "Gems"), "for 600");
    Press(popup);
    // 700 gems less 1 for 20 coins and 600 for 12000 leave 99. The text shortens the amount to
    // 12K, but the full 12000 is credited on top of the 20.
    EXPECT_EQ(Currency(CurrencyType::Premium)->GetValue(), 99);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 12020);
    EXPECT_THAT(answers, ElementsAre(std::pair(20.0f, true)));
    EXPECT_EQ(hides, 2);
}

// The pack grants only premium currency, so there is no amount of coins to divide its price by.
// Unlike a ratio with no pack, which counts as 1, this fails on load.
TEST_F(CurrencyExchangePopupUITest, ARatioFromAPackThatGivesNoCoinsIsRefused) {
    game.Author<CurrencyProductSO>("gem-pack",
                                   "CurrencyProductSO: {price: 5, currencyItems: {Premium: {value: 10}}}");
    // Only written as a file here, so that the load happens inside the checked lambda below.
    game.Write("assets/bad-ratio.yaml", "ShopProductExchangeRatioVariable: {standardPackProduct: gem-pack}");
    EXPECT_THAT([] { Content::Load<ShopProductExchangeRatioVariable>("bad-ratio"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("gives no standard currency")));
    // Takes the errors logged so far out of the watch; their content is not compared.
    LogWatch::TakeErrors();
}
