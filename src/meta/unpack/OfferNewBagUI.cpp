/*
 * Relays the two buttons of the offer panel as signals without arguments, so listeners need not
 * know the buttons. The handlers are attached on wake and detached on destroy, and a button that
 * is not assigned is passed over, leaving its signal silent. Setup has to be called for each
 * offer, since the panel is reused and the button keeps the last placement given.
 */
#include "meta/unpack/OfferNewBagUI.h"

#include "engine/content/Type.h"
#include "engine/ui/controls/Button.h"

using namespace Engine;
using VantorGames::Monetization::RVButtonBehavior;

namespace VantorGames::UnpackAnimation {

void OfferNewBagUI::Describe(Type<OfferNewBagUI>& type) {
    type.Base<ComposeCanvasElementVisibilityController>();
    type.Field("rvButton", &OfferNewBagUI::rvButton);
    type.Field("noThanksButton", &OfferNewBagUI::noThanksButton);
}

void OfferNewBagUI::Setup(Monetization::AdsLocation location) {
    if (rvButton) {
        rvButton->SetLocation(location);
    }
}

void OfferNewBagUI::OnWake() {
    if (rvButton) {
        rvButton->OnRewardGranted.Add({this, &OfferNewBagUI::HandleRewardGranted});
    }
    if (noThanksButton) {
        noThanksButton->onClick.Add({this, &OfferNewBagUI::HandleNoThanksClicked});
    }
}

void OfferNewBagUI::OnDestroy() {
    if (rvButton) {
        rvButton->OnRewardGranted.Remove({this, &OfferNewBagUI::HandleRewardGranted});
    }
    if (noThanksButton) {
        noThanksButton->onClick.Remove({this, &OfferNewBagUI::HandleNoThanksClicked});
    }
}

// The reward data is dropped: what the player gets is decided by the listeners, not by the ad.
void OfferNewBagUI::HandleRewardGranted(RVButtonBehavior::RewardGrantedEventData /*data*/) {
    OnRVWatched.Invoke();
}

void OfferNewBagUI::HandleNoThanksClicked() {
    OnNoThanksButtonClicked.Invoke();
}

}  // namespace VantorGames::UnpackAnimation
