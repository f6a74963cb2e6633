#pragma once

#include <string>

#include "engine/content/DataNode.h"

/// Turns content's "Enum.Member" into a map of those two fields, and returns any other form as it is.
Engine::DataNode ExpandEnumShorthand(const Engine::DataNode& node, std::string typeField,
                                     std::string memberField);
