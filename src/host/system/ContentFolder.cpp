#include "host/system/ContentFolder.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace Engine {

std::vector<fs::path> FindContentFolders(const std::optional<fs::path>& overlay) {
    std::vector<fs::path> folders = {fs::read_symlink("/proc/self/exe").parent_path() / "content"};
    if (overlay) {
        folders.insert(folders.begin(), *overlay);
    }

    for (const fs::path& folder : folders) {
        if (!fs::is_directory(folder)) {
            throw std::runtime_error("There is no content folder at " + folder.string());
        }
    }
    return folders;
}

}  // namespace Engine
