#pragma once

#include <filesystem>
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

private:
    std::filesystem::path path;
};
