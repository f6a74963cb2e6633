#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "shell/ads/RVButtonBehavior.h"

class GachaPackDockSlot;

/// Takes a rewarded ad's worth of time off a dock slot's unlock, each time its ad has run to the end.
class PackDockOpenByAdsButton : public Engine::Component {
public:
    using Slot = std::shared_ptr<GachaPackDockSlot>;

    static void Describe(Engine::Type<PackDockOpenByAdsButton>& type);

    virtual void Setup(Slot gachaPackDockSlot);

protected:
    void OnWake() override;
    void OnDestroy() override;

    virtual void OnRewardGranted(VantorGames::Monetization::RVButtonBehavior::RewardGrantedEventData data);

private:
    Engine::Ref<VantorGames::Monetization::RVButtonBehavior> button;
    Slot gachaPackDockSlot;
};
