#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A fresh folder that is removed, with all that is in it, when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    /// Writes a file under the folder, making the folders on its way.
    void Write(const std::filesystem::path& file, std::string_view text) const;

    /// The bytes of a file under the folder. Throws when there is none.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path path;
};
