/*
 * Tests how a card view presents a card: Setup takes a count and a card and fills in the title,
 * quantity, background colour and thumbnail. One view from the shared fixture is set up again for
 * each case, so nothing of the card before it may remain.
 */
#include "meta/unpack/CardController.h"

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "meta/unpack/CardStatesFixture.h"
#include "meta/unpack/ShowingCardStateSO.h"

using namespace Engine;
using GachaSystem::Core::GachaCard;
using VantorGames::UnpackAnimation::CardController;

namespace {

using CardControllerTest = CardStatesFixture;

}  // namespace

TEST_F(CardControllerTest, ShowsTheCardsNameQuantityPictureAndTheColourOfItsRarity) {
    const auto sprite = [](const char* file) { return Content::Load<Sprite>(std::string("art/ui/") + file); };
    // Currency shows the total, 3 times 5000 as +15K, while other cards show the count, as x3. The
    // last case follows a coloured card with a picture, so its default colour and empty sprite
    // must be set explicitly.
    const struct {
        const char* name;
        std::shared_ptr<GachaCard> card;
        int count;
        const char* title;
        const char* quantity;
        Color background;
        Ref<Sprite> thumbnail;
    } cases[] = {
        {"coins", Coins(5000), 3, "Coins", "+15K", Color::White(), sprite("gift.svg")},
        {"a few coins", Coins(40), 1, "Coins", "+40", Color::White(), sprite("gift.svg")},
        {"an item", ItemCard("ace"), 3, "Ace", "x3", *Color::FromHex("#8A4FE0"), sprite("card.svg")},
        {"a rarity without a colour", Content::Load<GachaCard>("unpack-test/Mythic")->Clone({}), 1, "Mythic",
         "x1", Color(), nullptr},
    };
    const auto view = Showing()->CardView().As<CardController>();
    // The cast gives an empty reference for another type of view, so the test stops here before
    // using it.
    ASSERT_TRUE(view);
    for (const auto& [name, card, count, title, quantity, background, thumbnail] : cases) {
        // Reset before each setup, so that the final check proves Setup marked the animation as
        // ended.
        view->SetIsAnimationEnded(false);
        view->Setup({count, card, false}, false);
        const Ref<SceneObject> object = view->GetObject();
        EXPECT_EQ(object->Find("Title")->GetComponent<TextGraphic>()->GetText(), title) << name;
        EXPECT_EQ(object->Find("Quantity")->GetComponent<TextGraphic>()->GetText(), quantity) << name;
        EXPECT_EQ(object->GetComponent<Image>()->GetColor(), background) << name;
        EXPECT_EQ(object->Find("Thumb")->GetComponent<Image>()->GetSprite(), thumbnail) << name;
        EXPECT_TRUE(view->IsAnimationEnded()) << name << ": it has no reveal to wait for";
    }
}
