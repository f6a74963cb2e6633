#pragma once

#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "meta/items/ItemManagerSO.h"

class AvatarManagerSO;

namespace Engine {
class Image;
}

/// Shows the avatar and the frame that the player has in use, and follows each manager's item-used code.
class PlayerAvatarUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerAvatarUI>& type);

    // Each takes [manager, item], and shows the item's picture; anything shorter or without an item is
    // passed over.
    virtual void OnAvatarInUseChanged(const Engine::Payload& data);
    virtual void OnFrameInUseChanged(const Engine::Payload& data);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static void ShowItemOf(const Engine::Payload& data, Engine::Image& image);

    Engine::Ref<Engine::Image> m_AvatarImage;
    Engine::Ref<Engine::Image> m_FrameImage;
    Engine::Ref<ItemManagerSO<>> m_AvatarManagerSO;
    Engine::Ref<AvatarManagerSO> m_FrameManagerSO;
};
