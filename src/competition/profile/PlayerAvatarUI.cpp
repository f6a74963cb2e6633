/*
 * Keeps two images in step with the items in use, one for the avatar and one for the frame.
 * OnStart subscribes to each manager's item-used code and then shows the current items; OnDestroy
 * takes the subscriptions back. Events and the first showing run through the same handlers, which
 * both end in ShowItemOf.
 */
#include "competition/profile/PlayerAvatarUI.h"

#include "competition/leaderboard/AvatarManagerSO.h"
#include "core/events/GameEventHandler.h"
#include "engine/content/Type.h"
#include "engine/ui/Image.h"
#include "meta/items/ItemSOHelper.h"

using namespace Engine;
using Quenloft::Events::GameEventHandler;

namespace {

using Handler = void (PlayerAvatarUI::*)(const Payload&);

/// A manager whose code is left unset has nothing to follow, but its item in use still shows.
void Follow(const ItemManagerSO<>& manager, PlayerAvatarUI& view, Handler handler, bool isFollowing) {
    const EnumValue code = manager.ItemUsedEventCode().GetEventCode();
    if (!code) {
        return;
    }
    // Built the same way for adding and removing, since a removal has to name the object and the
    // handler that were added.
    const GameEventHandler::ParamListener listener(&view, handler);
    if (isFollowing) {
        GameEventHandler::AddActionEvent(code, listener);
    } else {
        GameEventHandler::RemoveActionEvent(code, listener);
    }
}

}  // namespace

void PlayerAvatarUI::Describe(Type<PlayerAvatarUI>& type) {
    type.Field("avatarImage", &PlayerAvatarUI::m_AvatarImage);
    type.Field("frameImage", &PlayerAvatarUI::m_FrameImage);
    type.Field("avatarManagerSO", &PlayerAvatarUI::m_AvatarManagerSO);
    type.Field("frameManagerSO", &PlayerAvatarUI::m_FrameManagerSO);
}

void PlayerAvatarUI::OnStart() {
    Follow(*m_AvatarManagerSO, *this, &PlayerAvatarUI::OnAvatarInUseChanged, true);
    Follow(*m_FrameManagerSO, *this, &PlayerAvatarUI::OnFrameInUseChanged, true);
    // Wrapped as the event would carry it, manager first and item second, so that the first
    // showing needs no path of its own.
    OnAvatarInUseChanged({m_AvatarManagerSO, m_AvatarManagerSO->CurrentItemInUse()});
    OnFrameInUseChanged({m_FrameManagerSO, m_FrameManagerSO->CurrentItemInUse()});
}

void PlayerAvatarUI::OnDestroy() {
    // Follow takes a reference, so an unset manager must be ruled out before it is dereferenced.
    if (m_AvatarManagerSO) {
        Follow(*m_AvatarManagerSO, *this, &PlayerAvatarUI::OnAvatarInUseChanged, false);
    }
    if (m_FrameManagerSO) {
        Follow(*m_FrameManagerSO, *this, &PlayerAvatarUI::OnFrameInUseChanged, false);
    }
}

void PlayerAvatarUI::OnAvatarInUseChanged(const Payload& data) {
    ShowItemOf(data, *m_AvatarImage);
}

void PlayerAvatarUI::OnFrameInUseChanged(const Payload& data) {
    ShowItemOf(data, *m_FrameImage);
}

void PlayerAvatarUI::ShowItemOf(const Payload& data, Image& image) {
    // The item sits at index 1, so at least two entries are needed to read it. A payload without
    // one leaves the picture as it was.
    if (data.Size() < 2) {
        return;
    }
    if (const Ref<ItemSO> item = data.TryGet<ItemSO>(1)) {
        image.SetSprite(ItemSOHelper::GetThumbnailImage(*item));
    }
}
