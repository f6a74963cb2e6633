/*
 * Supplies the base card's defaults, handing rewards and pictures to ItemSOHelper and copying to
 * Instantiate.
 */
#include "meta/gacha/GachaCard.h"

#include <functional>

#include "engine/content/Instantiate.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;

namespace GachaSystem::Core {

// Hashing the address matches the base Equals; a kind that overrides one must override both.
size_t GachaCard::GetHashCode() const {
    return std::hash<const void*>()(this);
}

void GachaCard::GrantReward() {
    ItemSOHelper::GrantReward(*this);
}

std::shared_ptr<GachaCard> GachaCard::Clone(const Payload&) {
    return Instantiate(Ref<GachaCard>(this));
}

Ref<Sprite> GachaCard::Icon() const {
    return ItemSOHelper::GetThumbnailImage(*this);
}

}  // namespace GachaSystem::Core
