#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/base/Random.h"

/// For vectors, arrays and the like.
namespace Quenloft::Helpers::ArrayHelper {

/// A list of lists is filled all the way down.
template <class List, class T>
List& FillAll(List& list, const T& value) {
    if constexpr (requires { *std::begin(list) = value; }) {
        std::ranges::fill(list, value);
    } else {
        for (auto& row : list) {
            FillAll(row, value);
        }
    }
    return list;
}

/// A default value when the list is empty.
template <class List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
    if (std::empty(list)) {
        return {};
    }
    return list[Engine::Random::Range(0, static_cast<int>(std::size(list)))];
}

template <class List>
bool IsValidIndex(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

/// Throws std::out_of_range for an index that the list does not have.
template <class List>
void Swap(List& list, int currentIndex, int newIndex) {
    if (!IsValidIndex(list, currentIndex) || !IsValidIndex(list, newIndex)) {
        throw std::out_of_range("An index to swap lies outside the list");
    }
    std::iter_swap(std::begin(list) + currentIndex, std::begin(list) + newIndex);
}

}  // namespace Quenloft::Helpers::ArrayHelper
