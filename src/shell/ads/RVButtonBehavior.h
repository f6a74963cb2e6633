#pragma once

#include <string>
#include <vector>

#include "core/helpers/LocTerm.h"
#include "engine/object/CallbackList.h"
#include "engine/ui/controls/Button.h"
#include "shell/ads/AdsType.h"

namespace VantorGames::Monetization {

/// Beside a button that offers a reward for watching an ad. A press asks for a rewarded ad and, once the ad
/// has run to its end, raises OnRewardGranted for the screen that hands out the reward. With no connection or
/// no ad to show, the player is told so in the message popup, and nothing is granted.
class RVButtonBehavior : public Engine::Component {
public:
    struct RewardGrantedEventData {};

    static void Describe(Engine::Type<RVButtonBehavior>& type);

    AdsLocation Location() const { return location; }
    void SetLocation(AdsLocation value) { location = value; }
    std::vector<std::string>& Params() { return parameters; }

    bool Interactable() const { return button->IsInteractable(); }
    void SetInteractable(bool value) { button->SetInteractable(value); }

    virtual void HandleButtonClicked();

    /// When an ad is about to play for this button.
    Engine::CallbackList<> OnStartWatchAds;
    /// Once for every ad of this button that ran to its end.
    Engine::CallbackList<RewardGrantedEventData> OnRewardGranted;

protected:
    void OnWake() override;

private:
    static void ShowPopup(LocTerm title, LocTerm message);
    void HandleRVAvailable(bool isAvailable);
    void GrantReward();

    Engine::Ref<Engine::Button> button;
    AdsLocation location = AdsLocation::None;
    std::vector<std::string> parameters;
};

}  // namespace VantorGames::Monetization
