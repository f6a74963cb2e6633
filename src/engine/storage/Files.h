#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The careful file operations that both stores are built from. Each throws std::system_error.
namespace Engine::Files {

/// An open file or folder, closed when this goes.
class Descriptor {
public:
    /// Opens `path` with the flags of open(2).
    Descriptor(const std::filesystem::path& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number; }

private:
    int number;
};

std::filesystem::path WithSuffix(std::filesystem::path file, std::string_view suffix);

/// The whole file, or none when there is no such file.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes `bytes` to a temporary file, syncs it and renames it to `file`, making the folder if need be.
/// With `keepOldAs`, the old file moves there just before: a crash between the two leaves only that one.
void Replace(const std::filesystem::path& file, std::string_view bytes,
             const std::optional<std::filesystem::path>& keepOldAs = std::nullopt);

/// The files named "<file>.<label>-<number>", lowest number first.
std::vector<std::filesystem::path> NumberedCopies(const std::filesystem::path& file, std::string_view label);

/// The name that comes after all of those.
std::filesystem::path NextNumberedCopy(const std::filesystem::path& file, std::string_view label);

/// Renames `file`, if it exists, to a "<file>.damaged-<number>" of its own.
void SetAsideDamaged(const std::filesystem::path& file);

}  // namespace Engine::Files
