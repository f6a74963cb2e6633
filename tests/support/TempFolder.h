#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/ScratchFolder.h"

/// A scratch folder for a test to write files in and read them from.
class TempFolder : public Engine::ScratchFolder {
public:
    /// Writes a file under the folder, making the folders on its way.
    void Write(const std::filesystem::path& file, std::string_view text) const;

    /// The bytes of a file under the folder. Throws when there is none.
    std::string Read(const std::filesystem::path& file) const;
};
