#include "meta/items/ItemSO.h"

#include <gtest/gtest.h>

#include "meta/MetaGame.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/ItemSOHelper.h"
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

    const auto image = item->GetModule<ImageItemModule>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image, item->ItemModules()[0]);
    EXPECT_EQ(image->GetItemSO(), item);
    EXPECT_EQ(ItemSOHelper::GetRarityType(*item), RarityType::Epic);
    EXPECT_EQ(ItemSOHelper::GetItemID(*item), "rover-1");

    std::shared_ptr<NameItemModule> name;
    EXPECT_FALSE(item->TryGetModule(name));
    EXPECT_FALSE(name);
}

TEST_F(ItemSOTest, AddsOnlyAModuleOfAKindNotYetListedAndRemovesOnlyTheVeryObject) {
    const auto item = game.Author<ItemSO>("rover", "ItemSO: {itemModules: [RarityItemModule]}");

    item->AddModule(std::make_shared<RarityItemModule>());
    item->AddModule(std::shared_ptr<NameItemModule>());
    EXPECT_EQ(item->ItemModules().size(), 1u);

    const auto name = ItemModule::CreateModule<NameItemModule>(item);
    EXPECT_EQ(name->GetItemSO(), item);
    EXPECT_EQ(item->ItemModules().size(), 1u);
    item->AddModule(name);
    EXPECT_EQ(item->ItemModules().size(), 2u);

    EXPECT_FALSE(item->RemoveModule(std::make_shared<NameItemModule>()));
    EXPECT_TRUE(item->RemoveModule(name));
    EXPECT_EQ(item->ItemModules().size(), 1u);
}

TEST_F(ItemSOTest, RefusesAnEmptyModule) {
    game.Write("assets/rover.yaml", "ItemSO: {itemModules: [RarityItemModule, ~]}");
    EXPECT_THROW(Content::Load<ItemSO>("rover"), std::exception);
    LogWatch::TakeErrors();
}

TEST_F(ItemSOTest, NamesFallBackOnTheAssetAndAnalyticsNamesDropSpacesAndAZero) {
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

    const auto named =
        game.Author<ItemSO>("Avatar 0", "ItemSO: {itemModules: [NameItemModule: {displayName: ''}]}");
    EXPECT_EQ(ItemSOHelper::GetDisplayName(*named), "");
    EXPECT_EQ(ItemSOHelper::GetInternalName(*named), "Avatar 0");
    EXPECT_EQ(ItemSOHelper::GetAnalyticsName(*named), "AvatarDefault");

    const auto bare = game.Author<ItemSO>("Avatar 0 b", "ItemSO: {}");
    EXPECT_EQ(ItemSOHelper::GetDisplayName(*bare), "Avatar 0 b");
    EXPECT_EQ(ItemSOHelper::GetAnalyticsName(*bare), "Avatar 0 b");
    EXPECT_EQ(ItemSOHelper::GetRarityType(*bare), RarityType::Common);
}
