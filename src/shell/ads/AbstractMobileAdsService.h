#pragma once

#include <string>

#include "shell/ads/AbstractAdsService.h"
#include "shell/ads/Placements.h"

namespace VantorGames::Monetization {

/// A service in front of an outside ad network, which knows the game by a key for each platform.
class AbstractMobileAdsService : public AbstractAdsService {
public:
    static void Describe(Engine::Type<AbstractMobileAdsService>& type);

    /// The game ships for Android alone, so these are the Android ones.
    const std::string& Key() const { return AndroidKey; }
    const Placements& GetPlacements() const { return AndroidPlacements; }

protected:
    void OnWake() override;
    virtual void Initialize() = 0;

    bool isTestMode = false;
    std::string AndroidKey;
    std::string IOSKey;
    Placements AndroidPlacements;
    Placements IOSPlacements;
};

}  // namespace VantorGames::Monetization
