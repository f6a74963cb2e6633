#pragma once

#include "engine/object/Ref.h"
#include "meta/items/ItemSO.h"

namespace Engine {
class Sprite;
}

/// An avatar, or a frame drawn over one, that the player can choose.
class AvatarItemSO : public ItemSO {
public:
    /// The picture of its image module; none without one.
    Engine::Ref<Engine::Sprite> thumbnail() const;
};
