#include "host/system/ContentFolder.h"

#include <stdexcept>

namespace fs = std::filesystem;

namespace Engine {

std::vector<fs::path> FindContentFolders(const std::optional<fs::path>& overlay) {
    // The game's own content comes last: the texts are read from the last folder.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<fs::path> folders = {programFolder / "flag-content", programFolder / "content"};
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
