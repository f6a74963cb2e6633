#pragma once

#include "engine/scene/Component.h"

namespace VantorGames::Monetization {

/// Beside a button that shows an interstitial ad when pressed.
class InterstitialAdButton : public Engine::Component {
protected:
    void OnStart() override;

private:
    void HandleClicked();
};

}  // namespace VantorGames::Monetization
