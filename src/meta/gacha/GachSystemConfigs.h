#pragma once

/// How the item cards of one rarity are clumped in a pack.
namespace GachSystemConfigs {

/// Up to this many cards of a rarity always come as one clump of identical cards.
inline constexpr int MAX_CARD_TO_SLIPT_GROUP = 5;
/// More cards come in a number of clumps drawn from this, up to but without the next.
inline constexpr int MIN_GROUP_TO_RANDOM = 1;
inline constexpr int MAX_GROUP_TO_RANDOM = 3;

}  // namespace GachSystemConfigs
