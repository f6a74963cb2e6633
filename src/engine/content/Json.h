#pragma once

#include <string>
#include <string_view>

#include "engine/content/DataNode.h"

namespace Engine {

/// Parses one JSON value. Strings become quoted scalars; numbers keep every digit. `name` is what the nodes
/// and errors give as their place. Throws DataError, whatever the bytes.
DataNode ParseJson(std::string_view text, const std::string& name);

/// The tree as compact JSON that ParseJson accepts. An unquoted scalar is written as a number or a truth
/// value when JSON has that spelling for it, and otherwise ("nan", "inf") as a string. Bytes that are not
/// UTF-8 become U+FFFD. Throws DataError when the tree is too deeply nested to be read back.
std::string ToJson(const DataNode& node);

}  // namespace Engine
