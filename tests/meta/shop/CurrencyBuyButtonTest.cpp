/*
 * Checks a shop button that shows a product, tells whether its price can be paid, and buys it with
 * in-game currency. SpawnButton builds a button with text templates, OverrideSetup gives it
 * another product, and Press raises its click. Results are read from the balance, from the shown
 * texts and from three records kept by the fixture: purchases from the event bus, and reported and
 * bought from the button's own events. Those records grow through a test, so they are cleared
 * before a step that is checked alone.
 */
#include "meta/shop/CurrencyBuyButton.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "meta/MetaGame.h"
#include "meta/shop/CurrencyProductPurchasingHandler.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/EconomyEvents.h"
#include "support/LogWatch.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A purchase or a refusal as the bus told it.
struct Purchase {
    EconomyEventCode code;
    Ref<CurrencyBuyButton> button;

    friend bool operator==(const Purchase&, const Purchase&) = default;
};

class CurrencyBuyButtonTest : public testing::Test {
protected:
    CurrencyBuyButtonTest() {
        // These assets serve as keys in the product and button YAML below, so they have to exist
        // before either is loaded.
        game.Author<ItemSO>("hat", "ItemSO: {}");
        game.Author<ItemSO>("cape", "ItemSO: {}");
        game.Author<PPrefIntVariable>("refreshes", "PPrefIntVariable: {key: refreshes}");
        for (const EconomyEventCode code :
             {EconomyEventCode::OnPurchaseItemCompleted, EconomyEventCode::OnPurchaseUnaffordableItem}) {
            // The code is captured by value, so one handler body serves both events and still
            // records which of them was raised.
            GameEventHandler::AddActionEvent(
                code, Listener<const Payload&>::Unowned([this, code](const Payload& p) {
                    purchases.push_back({code, p.TryGet<CurrencyBuyButton>(0)});
                }));
        }
    }

    static Ref<CurrencySO> Coins() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Standard);
    }

    /// A product that costs coins and gives nothing.
    Ref<CurrencyProductSO> PricedAt(float price, CurrencyType currency = CurrencyType::Standard) {
        // Price and currency are part of the name, so products with different prices are different
        // assets and do not share a purchase count.
        const std::string name = fmt::format("priced-{}-{}", price, NameOf(currency));
        return game.Author<CurrencyProductSO>(
            name, fmt::format("CurrencyProductSO: {{productName: {}, price: {}, currencyType: {}}}", name,
                              price, NameOf(currency)));
    }

    /// A button with texts for the price, for each currency, for two items and for a counter; the product
    /// is "pack" or none.
    Ref<CurrencyBuyButton> SpawnButton(const char* product = "pack") {
        // The pack is authored even when the button is given another product. It gives no Standard
        // currency and no cape, although the button has texts for both, so those two templates
        // have nothing to fill them.
        game.Author<CurrencyProductSO>("pack", R"(
            CurrencyProductSO:
              productName: Gem Pack
              currencyType: Standard
              icon: art/currencies/gem.svg
              price: 12500
              originalPrice: 20000
              discountRate: 37
              currencyItems: {Premium: {value: 75, originalValue: 100}, Medal: {value: 7, originalValue: 8}}
              generalItems: {hat: {value: 2, originalValue: 4}}
              consumableItems: {refreshes: {value: 3, originalValue: 3}}
        )");
        // The text goes through fmt, so doubled braces come out single and {{value}} reaches the
        // label as {value}. The one single pair, at shopProductSO, takes the product name, where
        // "~" is YAML for null.
        const auto button = game.Spawn<CurrencyBuyButton>(fmt::format(R"(
            name: Offer
            rect: {{}}
            components:
              - Image
              - Button
              - CurrencyBuyButton:
                  shopProductSO: {}
                  button: .
                  resourceLocation: GemPack
                  productIcon: Icon
                  priceTxt: {{valueText: Price, originalValueText: Was, discountRateText: Off}}
                  currencyItemValueTxtDic:
                    Premium: {{valueText: Gems, discountRateText: GemsOff, isShowCurrencyIcon: true}}
                    Medal: {{valueText: Medals, originalValueText: MedalsWas}}
                    Standard: {{valueText: Coins}}
                  generalItemValueTxtDic:
                    hat: {{valueText: Hats, discountRateText: HatsOff}}
                    cape: {{valueText: Capes}}
                  consumableItemValueTxtDic: {{refreshes: {{valueText: Refreshes}}}}
            children:
              - {{name: Icon, components: [Image]}}
              - {{name: Price, components: [RichText: "Buy for {{value}}"]}}
              - {{name: Was, components: [RichText: was]}}
              - {{name: Off, components: [RichText: "{{value}} OFF"]}}
              - {{name: Gems, components: [RichText: "+{{value}}!"]}}
              - {{name: GemsOff, components: [RichText: "-"]}}
              - {{name: Medals, components: [RichText: "{{value}}"]}}
              - {{name: MedalsWas, components: [RichText: "{{value}} and {{value}}"]}}
              - {{name: Coins, components: [RichText: "{{value}} coins"]}}
              - {{name: Hats, components: [RichText: "x{{value}}"]}}
              - {{name: HatsOff, components: [RichText: "{{value}}"]}}
              - {{name: Capes, components: [RichText: "{{value}}"]}}
              - {{name: Refreshes, components: [RichText: "{{value}}"]}}
        )",
                                                                      product));
        // Both listeners are attached after the spawn, so what the button reports while it is
        // first set up is not in the lists.
        button->onInteractiveChanged.Add({button, [this](bool value) { reported.push_back(value); }});
        button->OnPurchaseItem.Add({button, [this](bool value) { bought.push_back(value); }});
        return button;
    }

    static std::string Shown(const Ref<ShopBuyButton>& button, const char* text) {
        return button->GetObject()->Find(text)->GetComponent<TextGraphic>()->GetText();
    }

    // The click event is raised directly, so a press arrives even when the Button is not
    // interactable or its object is inactive.
    static void Press(const Ref<ShopBuyButton>& button) {
        button->GetObject()->GetComponent<Button>()->onClick.Invoke();
    }

    MetaGame game;
    std::vector<Purchase> purchases;
    std::vector<bool> reported;
    std::vector<bool> bought;
};

}  // namespace

TEST_F(CurrencyBuyButtonTest, ShowsWhatTheProductGivesInTheAuthoredTemplatesAndLeavesTheRest) {
    std::vector<Ref<ShopProductSO>> setUp;
    const auto button = SpawnButton();
    const auto product = Content::Load<CurrencyProductSO>("pack");

    const auto expectShown = [&](const char* when) {
        // 12500 is shortened to 12.5K. The product's 37% is authored, while the item discounts are
        // computed: 75 of 100 gems is 25% off, and 2 of 4 hats is 50%. A template without {value},
        // such as "was" or "-", is replaced whole, and one with two markers has both filled. Coins
        // and Capes keep their raw text, since the pack gives neither.
        const std::pair<const char*, const char*> texts[] = {
            {"Price", "Buy for 12.5K <sprite name=coin>"},
            {"Was", "20K"},
            {"Off", "37% OFF"},
            {"Gems", "+75 <sprite name=gem>!"},
            {"GemsOff", "25%"},
            {"Medals", "7"},
            {"MedalsWas", "8 and 8"},
            {"Coins", "{value} coins"},
            {"Hats", "x2"},
            {"HatsOff", "50%"},
            {"Capes", "{value}"},
            {"Refreshes", "3"},
        };
        for (const auto& [text, expected] : texts) {
            EXPECT_EQ(Shown(button, text), expected) << text << ", " << when;
        }
        EXPECT_EQ(button->GetObject()->Find("Icon")->GetComponent<Image>()->GetSprite(), product->Icon());
    };
    expectShown("when first enabled");

    // Set up again, the templates are filled afresh rather than the texts already shown.
    button->onSetupView.Add({button, [&setUp](Ref<ShopProductSO> shown) { setUp.push_back(shown); }});
    button->GetObject()->SetActive(false);
    button->GetObject()->SetActive(true);
    expectShown("when enabled again");
    EXPECT_THAT(setUp, ElementsAre(product));

    const auto free = PricedAt(0);
    // A price of 0 is written as a word inside the same template, while the missing original price
    // and discount show as zeros.
    button->OverrideSetup(free);
    EXPECT_EQ(Shown(button, "Price"), "Buy for Free");
    EXPECT_EQ(Shown(button, "Was"), "0");
    EXPECT_EQ(Shown(button, "Off"), "0% OFF");
    EXPECT_THAT(setUp, ElementsAre(product, free));
}

TEST_F(CurrencyBuyButtonTest, APressSpendsThePriceRoundedHalfToEvenAndIsRefusedWhenTheBalanceIsShort) {
    // Halves go to the even number: 2.5 is charged as 2 and 3.5 as 4. The affordable flag compares
    // the unrounded price, so 2.5 against a balance of 2 reads as too dear and yet the press buys,
    // leaving 0. The last row is refused and keeps its 100.
    const struct {
        float price, balance;
        bool isAffordable, isBought;
        float left;
    } cases[] = {
        {0, 0, true, true, 0},
        {2.5f, 2, false, true, 0},
        {3.5f, 4, true, true, 0},
        {150, 100, false, false, 100},
    };
    const auto button = SpawnButton();
    game.Spawn("components: [CurrencyProductPurchasingHandler]");
    for (const auto& [price, balance, isAffordable, isBought, left] : cases) {
        const auto product = PricedAt(price);
        // The balance is set before the product, so the flag checked next comes from the setup
        // with this row's balance.
        Coins()->SetValue(balance);
        button->OverrideSetup(product);
        EXPECT_EQ(button->IsInteractiable(), isAffordable) << price;
        // The Button stays clickable even when the price is too high, because a press then has to
        // raise the unaffordable event.
        EXPECT_TRUE(button->GetObject()->GetComponent<Button>()->IsInteractable()) << price;
        purchases.clear();
        bought.clear();
        // The recorder is made anew for each row, so entries from earlier rows cannot be counted.
        const EconomyEvents events;

        Press(button);
        EXPECT_EQ(Coins()->GetValue(), left) << price;
        const EconomyEventCode raised = isBought ? EconomyEventCode::OnPurchaseItemCompleted
                                                 : EconomyEventCode::OnPurchaseUnaffordableItem;
        EXPECT_THAT(purchases, ElementsAre(Purchase{raised, button})) << price;
        EXPECT_THAT(bought, ElementsAre(isBought)) << price;
        EXPECT_EQ(product->PurchasedTime(), isBought ? 1 : 0) << price;
        if (isBought) {
            // The logged amount is what left the balance and not the authored price: 4 for the 3.5
            // product. A free product is logged as well, with an amount of 0.
            EXPECT_THAT(events.entries,
                        ElementsAre(EconomyEvents::Entry{EconomyEventCode::ConsumeResource,
                                                         CurrencyType::Standard, balance - left,
                                                         ResourceLocation::GemPack, product->ProductName()}))
                << price;
        } else {
            EXPECT_THAT(events.entries, IsEmpty()) << price;
        }
    }
}

TEST_F(CurrencyBuyButtonTest, TellsWhetherThePriceIsAffordableAsThePayingBalanceChangesWhileEnabled) {
    Coins()->SetValue(100);
    const auto button = SpawnButton();
    const auto product = PricedAt(150);
    // The setup reports false for 150 against 100, the first of the three values expected below.
    button->OverrideSetup(product);
    Coins()->SetValue(200);
    // A price equal to the balance can be paid. The report is repeated although the answer is
    // still true, so listeners must accept the same value twice.
    Coins()->SetValue(150);
    EXPECT_THAT(reported, ElementsAre(false, true, true));

    // Locked, it reports nothing; unlocked, it repeats that it is affordable, as it was when locked.
    reported.clear();
    button->SetIsLockBtn(true);
    Coins()->SetValue(0);
    EXPECT_THAT(reported, IsEmpty());
    button->SetIsLockBtn(false);
    // The balance was already 0 at the unlock, so the true just reported is the remembered state.
    // It takes this change to compare with 150 again and report false.
    Coins()->SetValue(10);
    EXPECT_THAT(reported, ElementsAre(true, false));

    // A product paid in gems no longer hears the coins.
    reported.clear();
    // The new setup reports false once, as the gems do not cover 150. If the button still listened
    // to the coins, the 1000 set next would add a second report.
    button->OverrideSetup(PricedAt(150, CurrencyType::Premium));
    Coins()->SetValue(1000);
    EXPECT_THAT(reported, ElementsAre(false));

    // Disabled, it neither hears the balance nor answers a press.
    button->OverrideSetup(product);
    // Setting the product up again reports too, so the list is cleared after it and before the
    // button is disabled.
    reported.clear();
    button->GetObject()->SetActive(false);
    Coins()->SetValue(0);
    // Press raises the event even on an inactive object, so no purchase here means the button
    // itself has stopped answering.
    Press(button);
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_THAT(purchases, IsEmpty());
}

TEST_F(CurrencyBuyButtonTest, AProductCanBeGivenAfterwardsAndAButtonWithoutOneWaitsForIt) {
    const auto button = SpawnButton("~");
    EXPECT_EQ(Shown(button, "Price"), "Buy for {value}");
    // Disabling and enabling runs the setup again, which must get by without a product.
    button->GetObject()->SetActive(false);
    button->GetObject()->SetActive(true);
    Press(button);
    EXPECT_THAT(purchases, IsEmpty());

    Coins()->SetValue(5);
    // The coins are set first, and the new product has to bring the button to life without another
    // enable. Paying exactly the whole balance is allowed and leaves 0.
    button->OverrideSetup(PricedAt(5));
    EXPECT_EQ(Shown(button, "Price"), "Buy for 5 <sprite name=coin>");
    Press(button);
    EXPECT_THAT(purchases, ElementsAre(Purchase{EconomyEventCode::OnPurchaseItemCompleted, button}));
    EXPECT_EQ(Coins()->GetValue(), 0);
}

TEST_F(CurrencyBuyButtonTest, WithoutACurrencyManagerTheAmountsShowWithoutPictures) {
    // The manager has to go before the button is spawned, as the texts are filled during setup.
    DestroyNow(CurrencyManager::Instance()->GetObject());
    const auto button = SpawnButton();
    // The space before the picture disappears with it, so no gap is left in "+75!".
    EXPECT_EQ(Shown(button, "Price"), "Buy for 12.5K");
    EXPECT_EQ(Shown(button, "Gems"), "+75!");
    EXPECT_THAT(reported, IsEmpty());
}

TEST_F(CurrencyBuyButtonTest, APlainShopButtonSwitchesItsButtonAndReportsOnlyChangesWhileUnlocked) {
    game.Author<ShopProductSO>("plain", "ShopProductSO: {currencyItems: {Premium: {value: 9}}}");
    const auto shop = game.Spawn<ShopBuyButton>(R"(
        rect: {}
        components:
          - Image
          - Button
          - ShopBuyButton:
              shopProductSO: plain
              button: .
              currencyItemValueTxtDic: {Premium: {valueText: Gems}}
        children: [{name: Gems, components: [RichText: "{value} gems"]}]
    )");
    std::vector<bool> changes;
    shop->onInteractiveChanged.Add({shop, [&changes](bool value) { changes.push_back(value); }});
    const auto button = shop->GetObject()->GetComponent<Button>();
    EXPECT_EQ(Shown(shop, "Gems"), "9 gems");

    shop->SetIsInteractiable(false);
    // The repeated false is no change and adds no report, unlike the currency button, which
    // reports at each balance change.
    shop->SetIsInteractiable(false);
    EXPECT_FALSE(button->IsInteractable());
    shop->SetIsLockBtn(true);
    // While locked, the button ignores the new value altogether: it is not kept for later, so
    // unlocking adds no report and true has to be set again.
    shop->SetIsInteractiable(true);
    EXPECT_FALSE(shop->IsInteractiable());
    shop->SetIsLockBtn(false);
    shop->SetIsInteractiable(true);
    // Unlike the currency button, which stays clickable when too dear, this one switches the
    // Button component itself.
    EXPECT_TRUE(button->IsInteractable());
    EXPECT_THAT(changes, ElementsAre(false, true));
}

TEST_F(CurrencyBuyButtonTest, ANonConsumableIsPaidForOnceAndThenShowsOwnedAndTakesNoMore) {
    const auto product = game.Author<CurrencyProductSO>("starter", R"(
        CurrencyProductSO: {productName: Starter, productType: NonConsumable, price: 40}
    )");
    game.Spawn("components: [CurrencyProductPurchasingHandler]");
    Coins()->SetValue(100);
    const auto button = SpawnButton("starter");
    EXPECT_EQ(Shown(button, "Price"), "Buy for 40 <sprite name=coin>");

    Press(button);
    EXPECT_EQ(Coins()->GetValue(), 60);
    // The word takes the place of the price within the template, so the authored "Buy for" stays
    // in front of it.
    EXPECT_EQ(Shown(button, "Price"), "Buy for Owned");
    EXPECT_FALSE(button->IsInteractiable());

    // The first purchase is cleared from the records so that the second press can be seen to raise
    // nothing at all, not even a refusal.
    purchases.clear();
    bought.clear();
    reported.clear();
    const EconomyEvents events;
    Press(button);
    EXPECT_EQ(Coins()->GetValue(), 60);
    EXPECT_THAT(purchases, IsEmpty());
    EXPECT_THAT(bought, IsEmpty());
    EXPECT_THAT(events.entries, IsEmpty());
    EXPECT_EQ(product->PurchasedTime(), 1);

    // No balance makes it affordable again, and a button set up later shows it owned from the start.
    Coins()->SetValue(1000);
    EXPECT_THAT(reported, ElementsAre(false));
    // The purchase is remembered by the product and not by the button, so a second button on the
    // same asset starts out as owned.
    const auto later = SpawnButton("starter");
    EXPECT_EQ(Shown(later, "Price"), "Buy for Owned");
    EXPECT_FALSE(later->IsInteractiable());
}
