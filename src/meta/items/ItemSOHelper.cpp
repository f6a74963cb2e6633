#include "meta/items/ItemSOHelper.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/ItemSO.h"
#include "meta/items/NameItemModule.h"
#include "meta/items/RarityItemModule.h"
#include "meta/items/RewardModule.h"

using namespace Engine;

namespace ItemSOHelper {

std::string GetItemID(const ItemSO& item) {
    return item.Guid();
}

std::string GetDisplayName(const ItemSO& item) {
    const auto name = item.GetModule<NameItemModule>();
    return name ? name->DisplayName() : item.Name();
}

std::string GetInternalName(const ItemSO& item) {
    const auto name = item.GetModule<NameItemModule>();
    return name ? name->InternalName() : item.Name();
}

std::string GetAnalyticsName(const ItemSO& item) {
    const auto name = item.GetModule<NameItemModule>();
    return name ? name->AnalyticsName() : item.Name();
}

Ref<Image> CreateIconImage(const ItemSO& item, Ref<Image> image) {
    const auto picture = item.GetModule<ImageItemModule>();
    return picture ? picture->CreateThumbnailImage(image) : image;
}

Ref<Sprite> GetThumbnailImage(const ItemSO& item) {
    const auto picture = item.GetModule<ImageItemModule>();
    return picture ? picture->ThumbnailImage() : Ref<Sprite>();
}

RarityType GetRarityType(const ItemSO& item) {
    const auto rarity = item.GetModule<RarityItemModule>();
    return rarity ? rarity->GetRarityType() : RarityType::Common;
}

void GrantReward(const ItemSO& item) {
    if (const auto reward = item.GetModule<RewardModule>()) {
        reward->GrantReward();
    }
}

}  // namespace ItemSOHelper
