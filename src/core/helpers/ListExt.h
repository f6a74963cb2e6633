#pragma once

#include "core/helpers/ArrayHelper.h"

namespace VantorGames::Utils::ListExt {

/// The random source of Shuffle, which leaves the game's own alone. It is seeded from the clock on first use.
Engine::RandomSource& Generator();

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        Quenloft::Helpers::ArrayHelper::Swap(list, Generator().Range(0, count), count - 1);
    }
}

}  // namespace VantorGames::Utils::ListExt
