#pragma once

#include <memory>
#include <vector>

#include "meta/gacha/GachaCard.h"

namespace GachaSystem::Core {

/// `cardsAmount` equal cards, shown as one.
struct DuplicateGachaCardsGroup {
    int cardsAmount = 0;
    std::shared_ptr<GachaCard> representativeCard;
    bool isBonusCard = false;
};

namespace GachaSystemExtension {

/// Groups equal cards (by the cards' own equality) in the order in which each group's first card appears.
/// Every occurrence counts, the same card object listed twice included.
std::vector<DuplicateGachaCardsGroup> GroupDuplicate(const std::vector<std::shared_ptr<GachaCard>>& cards);

}  // namespace GachaSystemExtension

}  // namespace GachaSystem::Core
