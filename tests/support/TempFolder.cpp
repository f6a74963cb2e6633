/*
 * Writes and reads whole files at paths relative to the scratch folder.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <string>

#include "engine/storage/Files.h"

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    std::filesystem::create_directories((Path() / file).parent_path());
    // Replaces an existing file. The temporary stream closes with this statement.
    std::ofstream(Path() / file, std::ios::binary) << text;
}

std::string TempFolder::Read(const std::filesystem::path& file) const {
    return Engine::Files::Read(Path() / file).value();
}
