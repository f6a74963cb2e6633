#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Replaces from left to right, and never searches what it has put in. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between separators, empty ones included, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The part of `text` inside any leading and trailing blanks, tabs and line ends.
std::string_view Trim(std::string_view text);

/// Whether the text is empty or only white space.
bool IsBlank(std::string_view text);

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
bool EqualsIgnoreCase(std::string_view first, std::string_view second);

}  // namespace Engine
