#pragma once

#include <memory>
#include <vector>

#include "engine/object/Object.h"
#include "meta/gacha/DuplicateGachaCardsGroup.h"
#include "meta/gacha/GachaPack.h"
#include "meta/unpack/CardPlace.h"
#include "shell/ads/AdsType.h"

namespace VantorGames::UnpackAnimation {

/// One step of an opening: the cards of one pack, or the loose cards, grouped as they are shown (one shown
/// card to a group).
class SubPackInfo : public Engine::Record {
public:
    /// Equal cards together, in the order in which each group's first card came.
    std::vector<GachaSystem::Core::DuplicateGachaCardsGroup> duplicateGachaCardsGroups;
    CardPlace cardPlace = CardPlace::NonPack;
    /// None for loose cards.
    std::shared_ptr<GachaSystem::Core::GachaPack> gachaPack;
    /// Only for an offered pack.
    Monetization::AdsLocation offerRVAdsLocation = Monetization::AdsLocation::None;
};

/// The sub-packs of one opening, in the order in which they are shown.
using SubPackInfos = std::vector<std::shared_ptr<SubPackInfo>>;

}  // namespace VantorGames::UnpackAnimation
