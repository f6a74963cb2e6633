#pragma once

/// How rare an item or a card is. Card generation, card views and the rarity rules of packs key on it.
enum class RarityType { Common, Uncommon, Rare, Epic, Legendary, Mythic };
