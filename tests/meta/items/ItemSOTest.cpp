/*
 * Checks the item asset itself and the modules it is built from: lookup by kind, adding and
 * removing, names, layered icons, forms and models. Most tests author an item as YAML and ask it
 * directly or through ItemSOHelper, which finds the module and passes the question on. An item
 * holds its modules in order and each module knows its item, so lookups depend on that order and a
 * module created in code has to be both bound to the item and added to it.
 */
#include "meta/items/ItemSO.h"

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "meta/MetaGame.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/items/ModelPrefabItemModule.h"
#include "meta/items/MultiImageItemModule.h"
#include "meta/items/NameItemModule.h"
#include "meta/items/RarityItemModule.h"
#include "support/LogWatch.h"

using namespace Engine;

namespace {

class ItemSOTest : public testing::Test {
protected:
    MetaGame game;
};

}  // namespace

TEST_F(ItemSOTest, LooksUpTheFirstModuleOfAKindOrOfAKindDerivedFromIt) {
    const auto item = game.Author<ItemSO>("rover", R"(
        ItemSO:
          guid: rover-1
          itemModules:
            - MonoImageItemModule: {thumbnailTintColor: "#FF0000"}
            - MonoImageItemModule
            - RarityItemModule: {rarityType: Epic}
    )");

    // Asks for the base kind and gets the first of the two MonoImageItemModule entries. An exact
    // match of type would find nothing.
    const auto image = item->GetModule<ImageItemModule>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image, item->ItemModules()[0]);
    // Loading has also bound the module to its item.
    EXPECT_EQ(image->GetItemSO(), item);
    EXPECT_EQ(ItemSOHelper::GetRarityType(*item), RarityType::Epic);
    EXPECT_EQ(ItemSOHelper::GetItemID(*item), "rover-1");

    // When nothing is found, the out parameter stays empty as well as the result being false.
    std::shared_ptr<NameItemModule> name;
    EXPECT_FALSE(item->TryGetModule(name));
    EXPECT_FALSE(name);
}

// AddModule refuses a second module of a kind and a null one, silently in both cases. Only this
// call keeps kinds unique: an asset can list the same kind twice, as the test above does.
TEST_F(ItemSOTest, AddsOnlyAModuleOfAKindNotYetListedAndRemovesOnlyTheVeryObject) {
    const auto item = game.Author<ItemSO>("rover", "ItemSO: {itemModules: [RarityItemModule]}");

    item->AddModule(std::make_shared<RarityItemModule>());
    item->AddModule(std::shared_ptr<NameItemModule>());
    EXPECT_EQ(item->ItemModules().size(), 1u);

    // CreateModule binds the new module to the item but does not list it, so the size stays 1
    // until AddModule is called.
    const auto name = ItemModule::CreateModule<NameItemModule>(item);
    EXPECT_EQ(name->GetItemSO(), item);
    EXPECT_EQ(item->ItemModules().size(), 1u);
    item->AddModule(name);
    EXPECT_EQ(item->ItemModules().size(), 2u);

    // Another module of the same kind is not a match, as removal compares the objects themselves.
    EXPECT_FALSE(item->RemoveModule(std::make_shared<NameItemModule>()));
    EXPECT_TRUE(item->RemoveModule(name));
    EXPECT_EQ(item->ItemModules().size(), 1u);
}

TEST_F(ItemSOTest, RefusesAnEmptyModule) {
    // The tilde is YAML's null. Such an entry makes the whole load throw, so code that walks the
    // modules of a loaded item need not expect a null.
    game.Write("assets/rover.yaml", "ItemSO: {itemModules: [RarityItemModule, ~]}");
    EXPECT_THROW(Content::Load<ItemSO>("rover"), std::exception);
    LogWatch::TakeErrors();
}

TEST_F(ItemSOTest, NamesFallBackOnTheAssetAndAnalyticsNamesDropSpacesAndAZero) {
    // Spaces always go, but zeros change only if some word is zero as a number. "Car10 0" has such
    // a word, and then the 0 inside "Car10" becomes Default too; "Car10 x0" has none and keeps
    // both zeros. "-0" counts as zero and keeps its sign.
    const struct {
        const char* asset;
        const char* analytics;
    } cases[] = {
        {"Avatar 0", "AvatarDefault"},     {"Avatar 12", "Avatar12"}, {"Blue Frame", "BlueFrame"},
        {"Car10 0", "Car1DefaultDefault"}, {"Car10 x0", "Car10x0"},   {"Plain", "Plain"},
        {"Ace  -0 ", "Ace-Default"},
    };
    for (const auto& [asset, analytics] : cases) {
        EXPECT_EQ(NameItemModule::AnalyticsNameOf(asset), analytics) << asset;
    }

    // The display name comes from the module, while the internal and analytics names are still
    // made from the asset name.
    const auto named =
        game.Author<ItemSO>("Avatar 0", "ItemSO: {itemModules: [NameItemModule: {displayName: ''}]}");
    EXPECT_EQ(ItemSOHelper::GetDisplayName(*named), "");
    EXPECT_EQ(ItemSOHelper::GetInternalName(*named), "Avatar 0");
    EXPECT_EQ(ItemSOHelper::GetAnalyticsName(*named), "AvatarDefault");

    // The analytics rule belongs to the name module. Without one the asset name is used as it
    // stands, with its spaces and its zero.
    const auto bare = game.Author<ItemSO>("Avatar 0 b", "ItemSO: {}");
    EXPECT_EQ(ItemSOHelper::GetDisplayName(*bare), "Avatar 0 b");
    EXPECT_EQ(ItemSOHelper::GetAnalyticsName(*bare), "Avatar 0 b");
    EXPECT_EQ(ItemSOHelper::GetRarityType(*bare), RarityType::Common);
}

TEST_F(ItemSOTest, ALayeredPictureNestsEachLayerUnderTheLastAndReplacesAnEarlierChain) {
    const auto item = game.Author<ItemSO>("badge", R"(
        ItemSO:
          itemModules:
            - MultiImageItemModule:
                thumbnailImageBlocks:
                  - {tint: "#FF0000", sprite: art/ui/badge.svg}
                  - {tint: "#00FF00", sprite: art/ui/card.svg}
                  - {tint: "#0000FF", sprite: art/ui/capsule.svg}
    )");
    const auto image = game.Spawn<Image>("{rect: {size: [80, 40]}, components: [Image]}");

    // Called twice on the same image: the second call has to remove the layers of the first, or
    // the icon would gather a new chain each time it is refreshed.
    ItemSOHelper::CreateIconImage(*item, image);
    EXPECT_EQ(ItemSOHelper::CreateIconImage(*item, image), image);

    const auto blocks = item->GetModule<MultiImageItemModule>()->ThumbnailImageBlocks();
    // Walks down the chain: the image itself shows block 0, its only child block 1, and that one's
    // child block 2. Each layer has the full 80 by 40 of the image.
    Ref<SceneObject> layer = image->GetObject();
    for (const auto& block : blocks) {
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->GetComponent<Image>()->GetSprite(), block.m_Sprite);
        EXPECT_EQ(layer->GetComponent<Image>()->GetColor(), block.m_Tint);
        EXPECT_EQ(layer->GetRectTransform()->Size(), Vector2(80, 40));
        // Anything but exactly one child ends the walk. After the third block that is expected;
        // earlier, a leftover second chain would give two children and fail the assertion on the
        // next round.
        layer = layer->ChildCount() == 1 ? layer->Child(0) : nullptr;
    }
    EXPECT_FALSE(layer) << "one chain of two copies, and no more";
    // A single thumbnail cannot show all layers, so the first block stands for the item; with no
    // blocks there is none.
    EXPECT_EQ(ItemSOHelper::GetThumbnailImage(*item), blocks[0].m_Sprite);

    const auto empty = game.Author<ItemSO>("blank", "ItemSO: {itemModules: [MultiImageItemModule]}");
    EXPECT_FALSE(ItemSOHelper::GetThumbnailImage(*empty));
}

namespace {

struct Shape : BaseForm {};

// Fills the inherited list from code, so the test can watch one item go from no form to one and
// then two.
class ShapeItemModule : public FormItemModule<Shape> {
public:
    void Add(std::shared_ptr<Shape> form) { m_Forms.push_back(std::move(form)); }
};

}  // namespace

TEST_F(ItemSOTest, AnItemStandsInItsFirstFormAndKnowsWhetherAnotherFollows) {
    const auto item = CreateAsset<ItemSO>();
    EXPECT_EQ(ItemSOHelper::GetFormCount(*item), 0);
    EXPECT_FALSE(ItemSOHelper::HasNextForm(*item));

    const auto forms = ItemModule::CreateModule<ShapeItemModule>(item);
    item->AddModule(forms);
    // A form module with an empty list gives no current form, so callers must expect null even
    // when the module is there.
    EXPECT_FALSE(ItemSOHelper::GetCurrentForm<Shape>(*item));

    const auto first = std::make_shared<Shape>();
    forms->Add(first);
    EXPECT_EQ(ItemSOHelper::GetCurrentForm<Shape>(*item), first);
    EXPECT_FALSE(ItemSOHelper::HasNextForm(*item));

    const auto second = std::make_shared<Shape>();
    forms->Add(second);
    // The current index is 0, so a next form exists as soon as there are two; with one form the
    // answer above was no.
    EXPECT_TRUE(ItemSOHelper::HasNextForm(*item));
    EXPECT_EQ(ItemSOHelper::GetFormCount(*item), 2);
    EXPECT_EQ(ItemSOHelper::GetCurrentFormIndex(*item), 0);
    EXPECT_EQ(ItemSOHelper::GetForm<Shape>(*item, 1), second);
    // An index past the end or below zero gives null instead of reading outside the list.
    EXPECT_FALSE(ItemSOHelper::GetForm<Shape>(*item, 2));
    EXPECT_FALSE(ItemSOHelper::GetForm<Shape>(*item, -1));
}

TEST_F(ItemSOTest, AModelIsTheTemplateOrItsComponentOfTheKindAsked) {
    game.Write("templates/rover-model.yaml", "{name: RoverModel, components: [Image]}");
    const auto item = game.Author<ItemSO>("rover", R"(
        ItemSO: {itemModules: [GameObjectModelPrefabItemModule: {modelPrefab: rover-model}]}
    )");

    const auto model = ItemSOHelper::GetModelPrefabAsGameObject(*item);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Name(), "RoverModel");
    // This is the transform of the template itself, not of a spawned copy, so changing it would
    // change the template.
    EXPECT_EQ(ItemSOHelper::GetModelPrefab<Transform>(*item), model->GetTransform());
    EXPECT_FALSE(ItemSOHelper::GetModelPrefab<Image>(*item));

    // The module is there but names no prefab, which gives null as well.
    const auto bare = game.Author<ItemSO>("bare", "ItemSO: {itemModules: [GameObjectModelPrefabItemModule]}");
    EXPECT_FALSE(ItemSOHelper::GetModelPrefabAsGameObject(*bare));
}
