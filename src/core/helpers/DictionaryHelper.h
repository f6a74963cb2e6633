/*
 * Reads and writes two kinds of map through one pair of functions, which choose their branch at
 * compile time by whether the type has ContainsKey.
 */
#pragma once

#include <utility>

/// Look-ups and stores that never fail over a key, on a SerializedDictionary or a standard map.
namespace DictionaryHelper {

template <class Dictionary>
auto Get(const Dictionary& dictionary, const typename Dictionary::key_type& key,
         typename Dictionary::mapped_type defaultValue = {}) -> typename Dictionary::mapped_type {
    if constexpr (requires { dictionary.ContainsKey(key); }) {
        return dictionary.ContainsKey(key) ? dictionary[key] : defaultValue;
    } else {
        // A standard map's operator[] would insert a missing key, and cannot be called on a const
        // map.
        const auto found = dictionary.find(key);
        return found == dictionary.end() ? defaultValue : found->second;
    }
}

template <class Dictionary>
void Set(Dictionary& dictionary, const typename Dictionary::key_type& key,
         typename Dictionary::mapped_type value) {
    if constexpr (requires { dictionary.ContainsKey(key); }) {
        dictionary.Set(key, std::move(value));
    } else {
        // Unlike insert, this replaces the value of a key that is already present.
        dictionary.insert_or_assign(key, std::move(value));
    }
}

}  // namespace DictionaryHelper
