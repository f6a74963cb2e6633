#pragma once

#include <concepts>

#include "core/helpers/IRandomizable.h"
#include "engine/base/Random.h"

// A pick from a list of Refs or shared pointers is one of those; from a list of records held by value it is a
// pointer into the list. Each takes exactly one number from the game's random source, and is null when
// nothing is picked.
namespace ExtensionMethods {

namespace Detail {

template <class Item>
auto HandleOf(Item& item) {
    if constexpr (std::derived_from<Item, IRandomizable>) {
        return &item;
    } else {
        return item;
    }
}

/// The first item at which the weights so far, as a share of `total`, reach the draw.
template <class List>
auto Pick(List& list, float draw, float total) -> decltype(HandleOf(*list.begin())) {
    if (total == 0) {
        return nullptr;
    }

    // Dividing the sum, not each weight, lets the last share be exactly 1, so that no draw slips past it.
    float sum = 0;
    for (auto& item : list) {
        sum += HandleOf(item)->Probability();
        if (draw <= sum / total) {
            return HandleOf(item);
        }
    }
    return nullptr;
}

}  // namespace Detail

/// Takes the weights as probabilities: when they add up to less than 1, some draws pick nothing.
template <class List>
auto GetRandom(List& list) {
    return Detail::Pick(list, Engine::Random::Value(), 1);
}

/// Takes each weight as a share of their total. Picks nothing only when that is zero.
template <class List>
auto GetRandomRedistribute(List& list) {
    const float draw = Engine::Random::Value();

    float total = 0;
    for (auto& item : list) {
        total += Detail::HandleOf(item)->Probability();
    }
    return Detail::Pick(list, draw, total);
}

}  // namespace ExtensionMethods
