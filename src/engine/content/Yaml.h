#pragma once

#include <filesystem>
#include <string>

#include "engine/content/DataNode.h"

namespace Engine {

/// Parses one YAML document. `fileName` is what its nodes and errors give as their place. Throws DataError.
DataNode ParseYaml(const std::string& text, const std::string& fileName);

/// The same for a file on disk; one that cannot be read is a DataError too.
DataNode ReadYamlFile(const std::filesystem::path& file, const std::string& fileName);

}  // namespace Engine
