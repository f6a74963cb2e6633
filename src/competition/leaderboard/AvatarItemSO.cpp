/*
 * Gets an item's picture by handing the item to the shared helper.
 */
#include "competition/leaderboard/AvatarItemSO.h"

#include "meta/items/ItemSOHelper.h"

Engine::Ref<Engine::Sprite> AvatarItemSO::thumbnail() const {
    return ItemSOHelper::GetThumbnailImage(*this);
}
