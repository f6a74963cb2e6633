/*
 * Tests a purchase made with in-game currency from the press of a buy button to the granted
 * contents. The button pays or, when coins are short, sends an exchange request over
 * GameEventHandler; a completed payment grants currencies, consumables and items and sends packs
 * on to be opened. The fixture listens for both kinds of event and stores what they carry. No
 * exchange popup is in the scene, so a test plays its part by setting the balance and calling the
 * stored answer itself.
 */
#include "meta/shop/ShopPurchaseListener.h"

#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "meta/MetaGame.h"
#include "meta/gacha/GachaPack.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/shop/CurrencyBuyButton.h"
#include "meta/unpack/UnpackEventCode.h"
#include "shell/economy/CurrencyExchangePopupEventCode.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/EconomyEvents.h"

using namespace Engine;
using GachaSystem::Core::GachaPack;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Entry = EconomyEvents::Entry;
using Packs = std::vector<std::shared_ptr<GachaPack>>;

/// An exchange request as the bus brought it.
struct ExchangeRequest {
    // Keeping the callback lets a test answer later, more than once, or after the button is gone.
    float coins;
    Listener<bool> answer;
};

/// A screen with the currency bars and one buy button, beside the listener and the handler that marks
/// purchases, as the shop has them.
class ShopPurchaseListenerTest : public testing::Test {
protected:
    ShopPurchaseListenerTest() {
        // Boosts start at 1, so a grant that replaced the value would show up as 3 instead of 4
        // after buying the bundle.
        game.Author<PPrefIntVariable>("boosts", "PPrefIntVariable: {key: boosts, initialValue: 1}");
        game.Author<GachaPack>("sack", "GachaPack: {guid: sack}");
        game.Author<ItemSO>("hat", "ItemSO: {guid: hat, itemModules: [UnlockableItemModule]}");
        // The bundle both costs and grants premium currency, so payment and grant have to be
        // booked separately and not as a net change of -5.
        game.Author<CurrencyProductSO>("bundle", R"(
            CurrencyProductSO:
              productName: Big Bundle
              currencyType: Premium
              price: 10
              currencyItems: {Standard: {value: 500}, Premium: {value: 5}}
              consumableItems: {boosts: {value: 3}}
              generalItems: {sack: {value: 2}, hat: {value: 1}}
        )");
        game.Author<CurrencyProductSO>("crate", R"(
            CurrencyProductSO: {productName: Crate, currencyType: Standard, price: 250.5, consumableItems: {boosts: {value: 2}}}
        )");
        GameEventHandler::AddActionEvent(UnpackEventCode::OnUnpackStart,
                                         Listener<const Payload&>::Unowned([this](const Payload& payload) {
                                             // The packs are expected in slot 1 alone; the slots
                                             // on either side must not hold a pack list. If slot 1
                                             // has none, an empty list is recorded and the size
                                             // checks in the tests fail.
                                             EXPECT_FALSE(payload.TryGet<Packs>(0));
                                             EXPECT_FALSE(payload.TryGet<Packs>(2));
                                             unpacked.push_back(payload.TryGet<Packs>(1).value_or(Packs{}));
                                         }));
        GameEventHandler::AddActionEvent(CurrencyExchangePopupEventCode::OnShowExchangeCurrencyPopupUI,
                                         Listener<const Payload&>::Unowned([this](const Payload& payload) {
                                             // Both values are required here: a request without a
                                             // float amount or without a callback makes value()
                                             // throw.
                                             exchanges.push_back({payload.TryGet<float>(0).value(),
                                                                  payload.TryGet<Listener<bool>>(1).value()});
                                         }));
    }

    // The emit points are YAML inserted as an argument, so their braces are not doubled, unlike
    // those in the template. The default is an empty map.
    Ref<CurrencyBuyButton> SpawnShop(const char* product, const char* emitPoints = "{}") {
        const Ref<SceneObject> screen = game.Spawn(fmt::format(R"(
            name: Screen
            rect: stretch
            components: [Canvas, CanvasScaler, GraphicRaycaster, ShopPurchaseListener, CurrencyProductPurchasingHandler]
            children:
              - {{name: CurrencyBars, from: hud/currency-bars}}
              - name: Offer
                rect: {{position: [-200, -300], size: [300, 300]}}
                components:
                  - Image
                  - Button
                  - CurrencyBuyButton: {{shopProductSO: {}, button: ., resourceLocation: Box, currencyEmitPoints: {}}}
                children: [{{name: GemSpout, rect: {{position: [100, 100]}}}}]
        )",
                                                               product, emitPoints));
        return screen->Find("Offer")->GetComponent<CurrencyBuyButton>();
    }

    static Ref<CurrencySO> Currency(CurrencyType type) {
        return CurrencyManager::Instance()->GetCurrencySO(type);
    }

    static int Boosts() { return Content::Load<PPrefIntVariable>("boosts")->GetValue(); }

    static void Press(const Ref<CurrencyBuyButton>& button) {
        button->GetObject()->GetComponent<Button>()->onClick.Invoke();
    }

    MetaGame game;
    std::vector<Packs> unpacked;
    std::vector<ExchangeRequest> exchanges;
};

}  // namespace

// Everything up to the first wait is checked in the frame of the press. Premium goes 12 - 10 + 5 =
// 7, standard 100 + 500 = 600 and boosts 1 + 3 = 4.
TEST_F(ShopPurchaseListenerTest, APurchaseGrantsEachContentOnceInTheFrameOfThePayment) {
    // Only the premium currency gets an emit point of its own; the standard currency has no entry
    // in the map.
    const auto button = SpawnShop("bundle", "{Premium: GemSpout}");
    Currency(CurrencyType::Standard)->SetValue(100);
    Currency(CurrencyType::Premium)->SetValue(12);
    const EconomyEvents events;

    Press(button);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 600);
    EXPECT_EQ(Currency(CurrencyType::Premium)->GetValue(), 7);
    EXPECT_EQ(Boosts(), 4);
    EXPECT_TRUE(ItemSOHelper::IsUnlocked(*Content::Load<ItemSO>("hat")));
    // The payment comes first, then the two grants. All three are booked under the product's name
    // and the button's location.
    EXPECT_THAT(events.entries, ElementsAre(Entry{EconomyEventCode::ConsumeResource, CurrencyType::Premium,
                                                  10, ResourceLocation::Box, "Big Bundle"},
                                            Entry{EconomyEventCode::AcquireResource, CurrencyType::Standard,
                                                  500, ResourceLocation::Box, "Big Bundle"},
                                            Entry{EconomyEventCode::AcquireResource, CurrencyType::Premium, 5,
                                                  ResourceLocation::Box, "Big Bundle"}));

    // Two copies of the pack, each booking what it grants under the product, go to the pack opening at once.
    ASSERT_EQ(unpacked.size(), 1u);
    ASSERT_EQ(unpacked[0].size(), 2u);
    for (const auto& pack : unpacked[0]) {
        EXPECT_EQ(pack->Guid(), "sack");
        // The packs must be copies and not the shared asset, since each carries a location and
        // item id that belong to this purchase.
        EXPECT_NE(pack.get(), Content::Load<GachaPack>("sack").Get());
        EXPECT_EQ(pack->ResourceLocationProvider()->GetLocation(), ResourceLocation::Box);
        EXPECT_EQ(pack->ResourceLocationProvider()->GetItemId(), "Big Bundle");
    }
    // The copies must also differ from each other; one copy listed twice would pass the checks in
    // the loop.
    EXPECT_NE(unpacked[0][0], unpacked[0][1]);

    // The icons fly in, and nothing is granted a second time on their arrival.
    EXPECT_EQ(Currency(CurrencyType::Standard)->HiddenValue(), 500);
    // Before the wait the 500 coins are already in the balance and merely counted as hidden. The
    // arrival of the icons brings the hidden part to 0 and must leave the balance itself alone.
    game.Wait(3);
    EXPECT_EQ(Currency(CurrencyType::Standard)->HiddenValue(), 0);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 600);
    EXPECT_EQ(Currency(CurrencyType::Premium)->GetValue(), 7);
    EXPECT_EQ(Boosts(), 4);
    EXPECT_EQ(events.entries.size(), 3u);
    EXPECT_EQ(unpacked.size(), 1u);

    // A refused one grants nothing.
    Press(button);
    // With 7 gems left the price of 10 is out of reach. Unlike a shortage of coins, a shortage of
    // gems sends no exchange request.
    EXPECT_EQ(Currency(CurrencyType::Premium)->GetValue(), 7);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 600);
    EXPECT_EQ(Boosts(), 4);
    EXPECT_EQ(unpacked.size(), 1u);
    EXPECT_THAT(exchanges, IsEmpty());
}

TEST_F(ShopPurchaseListenerTest, TooFewCoinsAskForTheMissingOnesAndTheirExchangeCompletesThePurchase) {
    const auto button = SpawnShop("crate");
    Currency(CurrencyType::Standard)->SetValue(100.5f);

    // The price is spent rounded, 250; whole coins are asked for.
    Press(button);
    ASSERT_EQ(exchanges.size(), 1u);
    // The gap is 250 - 100.5 = 149.5, which is asked for as 150. Asking for 149 would leave the
    // player half a coin short.
    EXPECT_EQ(exchanges[0].coins, 150);
    EXPECT_EQ(Boosts(), 1);

    // Declined or failed, nothing more happens.
    exchanges[0].answer(false);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 100.5f);
    EXPECT_EQ(Boosts(), 1);
    EXPECT_EQ(exchanges.size(), 1u);

    // Once the coins are bought, the purchase goes ahead, once.
    Currency(CurrencyType::Standard)->SetValue(250.5f);
    // The balance is what 100.5 plus the 150 requested coins would give. The same callback that
    // was declined before must still work, and it takes 250, leaving 0.5.
    exchanges[0].answer(true);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 0.5f);
    EXPECT_EQ(Boosts(), 3);
    // The purchase handler in the scene has marked the product once, so the earlier refusals did
    // not count as purchases.
    EXPECT_EQ(Content::Load<CurrencyProductSO>("crate")->PurchasedTime(), 1);
    // The completed purchase must not ask for coins a second time.
    EXPECT_EQ(exchanges.size(), 1u);

    // The answer dies with its button.
    Currency(CurrencyType::Standard)->SetValue(0);
    Press(button);
    ASSERT_EQ(exchanges.size(), 2u);
    // More than enough to pay, so the destroyed button is the only reason why the late answer buys
    // nothing.
    Currency(CurrencyType::Standard)->SetValue(1000);
    DestroyNow(button->GetObject());
    exchanges[1].answer(true);
    EXPECT_EQ(Currency(CurrencyType::Standard)->GetValue(), 1000);
    EXPECT_EQ(Boosts(), 3);
}
