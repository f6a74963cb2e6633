/*
 * Turns a button press into a request for a rewarded ad and passes the outcome on through two
 * callback lists. A press first needs a connection; then either the development shortcut grants
 * the reward or the ads manager is asked. The manager's answer comes back through
 * HandleRVAvailable, which announces the ad or shows a popup, and through GrantReward once the ad
 * is completed.
 */
#include "shell/ads/RVButtonBehavior.h"

#include "core/helpers/LocHelper.h"
#include "core/logging/GameDataSO.h"
#include "engine/input/Input.h"
#include "engine/services/Device.h"
#include "shell/ads/AdsManager.h"
#include "shell/ui/MessageManager.h"

using namespace Engine;
using VantorGames::UI::MessageManager;

namespace VantorGames::Monetization {
namespace {

/// Held while pressing, it grants the reward without an ad: a shortcut for whoever tries the game out. A
/// player's build has a keyboard too, so it works only in development mode.
constexpr Key grantAtOnceKey = Key::R;

bool IsGrantAtOnceHeld() {
    // The key is tested first, so the game data is looked up only while it is held. Without game
    // data the shortcut stays off.
    if (!Input::IsKeyHeld(grantAtOnceKey)) {
        return false;
    }
    const Ref<GameDataSO> gameData = GameDataSO::Instance();
    return gameData && gameData->IsDevMode();
}

}  // namespace

void RVButtonBehavior::Describe(Type<RVButtonBehavior>& type) {
    type.Field("button", &RVButtonBehavior::button);
    type.Field("location", &RVButtonBehavior::location);
    type.Field("parameters", &RVButtonBehavior::parameters);
    type.Operation("HandleButtonClicked", &RVButtonBehavior::HandleButtonClicked);
}

void RVButtonBehavior::OnWake() {
    button->onClick.Add({this, &RVButtonBehavior::HandleButtonClicked});
}

void RVButtonBehavior::HandleButtonClicked() {
    if (!Device::IsInternetReachable()) {
        ShowPopup(LocTerm::RVButtonBehavior_Title_NoConnection, LocTerm::RVButtonBehavior_Desc_NoConnection);
        return;
    }

    if (IsGrantAtOnceHeld()) {
        // No ads service is asked on this path, so the start is raised here to give listeners the
        // same start and reward sequence as a watched ad.
        OnStartWatchAds.Invoke();
        GrantReward();
        return;
    }

    const Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads) {
        return;
    }
    // No failure callback is passed: an ad that fails after it has started raises nothing here,
    // and no reward follows.
    ads->ShowRewardedAd(location, {this, &RVButtonBehavior::GrantReward}, nullptr,
                        {this, &RVButtonBehavior::HandleRVAvailable}, parameters);
}

void RVButtonBehavior::ShowPopup(LocTerm title, LocTerm message) {
    MessageManager::SetTitle(LocHelper::TranslateTerm(title));
    MessageManager::SetMessage(LocHelper::TranslateTerm(message));
    MessageManager::Show(true, false, true);
}

void RVButtonBehavior::HandleRVAvailable(bool isAvailable) {
    if (isAvailable) {
        OnStartWatchAds.Invoke();
    } else {
        ShowPopup(LocTerm::RVButtonBehavior_Title_Oops, LocTerm::RVButtonBehavior_Desc_Oops);
    }
}

void RVButtonBehavior::GrantReward() {
    OnRewardGranted.Invoke({});
}

}  // namespace VantorGames::Monetization
