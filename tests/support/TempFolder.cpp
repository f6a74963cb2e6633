#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/storage/Files.h"

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "carrowind-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make a temporary folder");
    }
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
    return Engine::Files::Read(path / file).value();
}
