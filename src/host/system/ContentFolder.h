#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

/// The overlay, if there is one, then the folders "flag-content" and "content" beside the running program,
/// which the build makes and links there. Throws when any is missing.
std::vector<std::filesystem::path> FindContentFolders(const std::optional<std::filesystem::path>& overlay);

}  // namespace Engine
