#pragma once

#include <memory>

#include "core/gui/TextAdapter.h"
#include "engine/object/EventList.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "meta/packdock/GachaPackDockSlotState.h"
#include "shell/ads/RVButtonBehavior.h"

class CanvasGroupVisibility;
class GachaPackDockSlot;
class PackDockOpenByAdsButton;
class PackDockOpenByGemButton;
class PackDockSlotUI;

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// The popup of a clicked dock slot: the pack, and the actions that fit the slot's state (start unlocking,
/// queue, open for the speed-up currency, take time off or open at once for a rewarded ad). It follows that
/// one slot until it starts to hide, and hides once the slot is unlocked or empty.
class PackDockSlotInfoUI : public Engine::Component {
public:
    using Slot = std::shared_ptr<GachaPackDockSlot>;

    static void Describe(Engine::Type<PackDockSlotInfoUI>& type);

    virtual void OnCloseBtnClicked();
    virtual void OnUnlockBtnClicked();
    virtual void OnQueueBtnClicked();
    /// [slot, slot view]
    virtual void OnGachaPackDockSlotClicked(const Engine::Payload& payload);
    virtual void InitView();
    virtual void UpdateView();

    Engine::EventList<Slot> OnInit;
    Engine::EventList<Slot> OnUpdateView;
    Engine::EventList<Slot> OnUpdateRemainingTimeEvent;

protected:
    void OnWake() override;
    void OnDestroy() override;

    virtual void OnRewardGranted(VantorGames::Monetization::RVButtonBehavior::RewardGrantedEventData data);
    /// When the popup starts to hide: it stops following the slot.
    virtual void GetOnStartHideEvent();
    virtual void DisableAllFooterButtons();
    virtual void WaitToUnlockUpdateView();
    virtual void WaitForAnotherUpdateView();
    virtual void QueuedUpdateView();
    virtual void WaitToQueueUpdateView();
    virtual void UnlockingUpdateView();
    virtual void OnUpdateRemainingTime(Slot slot);
    virtual void OnSlotStateChanged(GachaPackDockSlotState oldState, GachaPackDockSlotState newState);

private:
    void Hide();
    /// The slot's listeners of this popup, once it stops following the slot.
    void ReleaseSlot();
    static void SetShown(Engine::Ref<Engine::Component> footer, bool isShown);

    Engine::Ref<CanvasGroupVisibility> canvasGroupVisibility;
    Engine::Ref<Engine::Image> thumbnailImg;
    Quenloft::GUI::TextAdapter nameTxt;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> waitToUnlockButton;
    Engine::Ref<Engine::Button> waitToQueueButton;
    Engine::Ref<PackDockOpenByGemButton> packDockOpenByGemButton;
    Engine::Ref<PackDockOpenByAdsButton> packDockOpenByAdsButton;
    Engine::Ref<VantorGames::Monetization::RVButtonBehavior> packDockOpenNowByAdsButton;

    Engine::Ref<PackDockSlotUI> packDockSlotUI;
    Slot gachaPackDockSlot;
};
