#pragma once

#include "competition/leaderboard/AvatarItemSO.h"
#include "meta/items/ItemManagerSO.h"

/// The items of one family of looks: the avatars, or their frames, with the one in use.
class AvatarManagerSO : public ItemManagerSO<AvatarItemSO> {};
