#pragma once

#include "core/gui/ComposeCanvasElementVisibilityController.h"
#include "engine/object/CallbackList.h"
#include "shell/ads/RVButtonBehavior.h"

namespace Engine {
class Button;
}

namespace VantorGames::UnpackAnimation {

/// The panel that offers a bag for a rewarded ad: it tells when the ad has run to its end, or when the player
/// turned the offer down.
class OfferNewBagUI : public ComposeCanvasElementVisibilityController {
public:
    static void Describe(Engine::Type<OfferNewBagUI>& type);

    Engine::Ref<Monetization::RVButtonBehavior> RvButton() const { return rvButton; }
    /// The ad placement that the button reports.
    void Setup(Monetization::AdsLocation location);

    Engine::CallbackList<> OnRVWatched;
    Engine::CallbackList<> OnNoThanksButtonClicked;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void HandleRewardGranted(Monetization::RVButtonBehavior::RewardGrantedEventData data);
    void HandleNoThanksClicked();

    Engine::Ref<Monetization::RVButtonBehavior> rvButton;
    Engine::Ref<Engine::Button> noThanksButton;
};

}  // namespace VantorGames::UnpackAnimation
