/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction.
 */
#include "engine/storage/ScratchFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Engine {

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "carrowind-XXXXXX";
    // mkdtemp writes the name it chose over the X's in pattern.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Engine
