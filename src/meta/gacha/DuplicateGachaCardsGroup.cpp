/*
 * Counts equal cards through a hash map whose functors pass the work to each card's own
 * GetHashCode and Equals. Cards that are equal must therefore hash alike, or one group would
 * split.
 */
#include "meta/gacha/DuplicateGachaCardsGroup.h"

#include <unordered_map>

namespace GachaSystem::Core::GachaSystemExtension {

namespace {

struct CardHash {
    size_t operator()(const GachaCard* card) const { return card->GetHashCode(); }
};

struct CardEquality {
    bool operator()(const GachaCard* a, const GachaCard* b) const { return a->Equals(*b); }
};

}  // namespace

std::vector<DuplicateGachaCardsGroup> GroupDuplicate(const std::vector<std::shared_ptr<GachaCard>>& cards) {
    std::vector<DuplicateGachaCardsGroup> groups;
    // Holds positions in `groups`, not pointers, since the vector may move its elements as it
    // grows.
    std::unordered_map<const GachaCard*, size_t, CardHash, CardEquality> groupOf;
    for (const auto& card : cards) {
        const auto [found, isNew] = groupOf.try_emplace(card.get(), groups.size());
        if (isNew) {
            groups.push_back({1, card, false});
        } else {
            ++groups[found->second].cardsAmount;
        }
    }
    return groups;
}

}  // namespace GachaSystem::Core::GachaSystemExtension
