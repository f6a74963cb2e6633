#pragma once

#include <string>
#include <string_view>

/// Text by character (code point) instead of by byte. Every std::string in the program is UTF-8; a byte
/// that is not part of a valid sequence counts as one replacement character.
namespace Engine::Utf8 {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// Removes the first character from `text`, which must not be empty, and returns it.
char32_t TakeFirst(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(char32_t character);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);

/// The first `count` characters: all of a shorter text, and nothing for a count of 0 or less.
std::string Left(std::string_view text, int count);

/// One capital for each small Latin, Greek or Cyrillic letter, whatever the locale; the rest is unchanged.
char32_t ToUpper(char32_t character);
std::string ToUpper(std::string_view text);

}  // namespace Engine::Utf8
