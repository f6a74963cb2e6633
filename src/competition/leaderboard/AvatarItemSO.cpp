#include "competition/leaderboard/AvatarItemSO.h"

#include "meta/items/ImageItemModule.h"

Engine::Ref<Engine::Sprite> AvatarItemSO::thumbnail() const {
    const auto image = GetModule<ImageItemModule>();
    return image ? image->ThumbnailImage() : nullptr;
}
