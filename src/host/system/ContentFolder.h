#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

/// The overlay, if there is one, and then the folder "content" beside the running program, which the build
/// links there. Throws when either is missing.
std::vector<std::filesystem::path> FindContentFolders(const std::optional<std::filesystem::path>& overlay);

}  // namespace Engine
