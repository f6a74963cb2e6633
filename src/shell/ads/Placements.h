#pragma once

#include <string>

namespace Engine {
template <class T>
class Type;
}

namespace VantorGames::Monetization {

/// The ad units of one platform, and which kinds of ad are loaded at all.
struct Placements {
    static void Describe(Engine::Type<Placements>& type);

    bool LoadInterstitial = true;
    std::string Interstitial;
    bool LoadRewarded = true;
    std::string Rewarded;
    bool LoadBanner = true;
    std::string Banner;
};

}  // namespace VantorGames::Monetization
