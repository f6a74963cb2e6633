/*
 * Keeps a booster card's kind, counter and picture in step. The kind is read from the reward
 * module each time, and equality, hash, text and icon lookup all derive from it. Clone copies the
 * card and then sends a requested kind through SetBoosterType, so the copy's counter and picture
 * follow the map.
 */
#include "meta/gacha/GachaCard_Booster.h"

#include <algorithm>
#include <functional>

#include "core/persistence/PPrefVariables.h"
#include "engine/content/Type.h"
#include "engine/render/Sprite.h"
#include "meta/items/ImageItemModule.h"
#include "meta/items/PvPBoosterRewardModule.h"

using namespace Engine;

namespace GachaSystem::Core {

void GachaCard_Booster::BoosterTypeMap::Describe(Type<BoosterTypeMap>& type) {
    type.Field("boosterType", &BoosterTypeMap::boosterType);
    type.Field("icon", &BoosterTypeMap::icon);
    type.Field("boosterSavingSO", &BoosterTypeMap::boosterSavingSO);
}

void GachaCard_Booster::Describe(Type<GachaCard_Booster>& type) {
    type.Base<GachaCard>();
    type.Field("boosterTypeMapping", &GachaCard_Booster::boosterTypeMapping);
}

PvPBoosterType GachaCard_Booster::BoosterType() const {
    const auto reward = GetModule<PvPBoosterRewardModule>();
    return reward ? reward->BoosterType() : PvPBoosterType::Attack;
}

// The kind is set even when the map has no entry for it; the counter and the picture then stay as
// they were. A missing image module skips only the picture.
void GachaCard_Booster::SetBoosterType(PvPBoosterType value) {
    const auto reward = GetModule<PvPBoosterRewardModule>();
    if (!reward) {
        return;
    }

    const BoosterTypeMap* entry = FindBoosterByType(value);
    reward->SetBoosterType(value);
    if (!entry) {
        return;
    }
    reward->SetBoosterSavingSO(entry->boosterSavingSO);
    if (const auto image = GetModule<MonoImageItemModule>()) {
        image->SetThumbnailSprite(entry->icon);
    }
}

const GachaCard_Booster::BoosterTypeMap* GachaCard_Booster::FindBoosterByType(PvPBoosterType type) const {
    // With several entries for one kind, the first wins.
    const auto found = std::ranges::find(boosterTypeMapping, type, &BoosterTypeMap::boosterType);
    return found == boosterTypeMapping.end() ? nullptr : &*found;
}

Ref<Sprite> GachaCard_Booster::GetIconByType() const {
    const BoosterTypeMap* entry = FindBoosterByType(BoosterType());
    return entry ? entry->icon : nullptr;
}

bool GachaCard_Booster::Equals(const GachaCard& other) const {
    const auto* booster = dynamic_cast<const GachaCard_Booster*>(&other);
    return booster && booster->BoosterType() == BoosterType();
}

// Built from the same value that Equals compares, so equal cards share a hash.
size_t GachaCard_Booster::GetHashCode() const {
    return std::hash<int>()(static_cast<int>(BoosterType()));
}

std::string GachaCard_Booster::ToString() const {
    return "BoosterCard" + NameOf(BoosterType());
}

std::shared_ptr<GachaCard> GachaCard_Booster::Clone(const Payload& parameters) {
    auto copy = GachaCard::Clone(parameters);
    // Without a booster kind in the first slot, the copy keeps the kind of the card it was made
    // from.
    if (const auto type = parameters.TryGet<PvPBoosterType>(0)) {
        std::static_pointer_cast<GachaCard_Booster>(copy)->SetBoosterType(*type);
    }
    return copy;
}

}  // namespace GachaSystem::Core
