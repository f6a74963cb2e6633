/*
 * Reads and replaces whole files through POSIX calls, turning their failures into system_error
 * with the action and the path. Replace writes and syncs a temporary neighbour before it renames
 * anything, then syncs the folder so that the renames last too. Numbered copies are found by
 * scanning the folder, so the next number follows from what is on disk and no counter is stored.
 */
#include "engine/storage/Files.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <map>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowLastError(std::string_view action, const fs::path& path) {
    // Saved first, because building the message could change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(),
                            fmt::format("cannot {} {}", action, path.string()));
}

void WriteAndSync(const fs::path& file, std::string_view bytes) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so what it took is cut off the front and the
        // loop goes on. EINTR means that a signal came before anything was written, so the same
        // bytes are tried again.
        const ssize_t written = write(output.Number(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            ThrowLastError("write", file);
        }
    }
    // Without this, the later rename could reach the disk before the data, and a power cut could
    // leave an incomplete file under the final name.
    if (fsync(output.Number()) != 0) {
        ThrowLastError("write", file);
    }
}

/// Makes the renames in a folder last through a power cut, on the file systems that can.
void SyncFolder(const fs::path& folder) {
    fsync(Descriptor(folder, O_RDONLY | O_DIRECTORY).Number());
}

// Keyed by number, so that copy 10 comes after copy 9; sorted by name it would come before copy 2.
std::map<uint64_t, fs::path> CopiesByNumber(const fs::path& file, std::string_view label) {
    const std::string prefix = fmt::format("{}.{}-", file.filename().string(), label);
    std::map<uint64_t, fs::path> copies;
    for (const fs::path& path : fs::directory_iterator(file.parent_path())) {
        const std::string name = path.filename();
        if (!name.starts_with(prefix)) {
            continue;
        }

        uint64_t number = 0;
        const char* const end = name.data() + name.size();
        const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
        // The number must fill the rest of the name: "a.damaged-12" gives 12, while
        // "a.damaged-12.tmp" and "a.damaged-x" are skipped, as is a number too large for 64 bits.
        if (error == std::errc() && stop == end) {
            copies[number] = path;
        }
    }
    return copies;
}

}  // namespace

Descriptor::Descriptor(const fs::path& path, int flags)
    : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    // When a constructor throws, its destructor does not run, so a failed open is not closed.
    if (number < 0) {
        ThrowLastError("open", path);
    }
}

Descriptor::~Descriptor() {
    close(number);
}

fs::path WithSuffix(fs::path file, std::string_view suffix) {
    return file += suffix;
}

std::optional<std::string> Read(const fs::path& file) {
    if (!fs::exists(file)) {
        return std::nullopt;
    }

    const Descriptor input(file, O_RDONLY);
    std::string bytes;
    std::array<char, 16384> buffer;
    // Zero means the end of the file and ends the loop. An error gives -1, which enters the body
    // and is thrown there unless a signal caused it.
    while (const ssize_t count = read(input.Number(), buffer.data(), buffer.size())) {
        if (count > 0) {
            bytes.append(buffer.data(), count);
        } else if (errno != EINTR) {
            ThrowLastError("read", file);
        }
    }
    return bytes;
}

void Replace(const fs::path& file, std::string_view bytes, const std::optional<fs::path>& keepOldAs) {
    fs::create_directories(file.parent_path());

    const fs::path temporary = WithSuffix(file, ".tmp");
    try {
        WriteAndSync(temporary, bytes);
        // The old file moves only once the new bytes are on disk, so a failed write leaves it in
        // place.
        if (keepOldAs && fs::exists(file)) {
            fs::rename(file, *keepOldAs);
        }
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        // Taking the error code here keeps a failed cleanup from hiding the error that is
        // rethrown.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    SyncFolder(file.parent_path());
}

std::vector<fs::path> NumberedCopies(const fs::path& file, std::string_view label) {
    std::vector<fs::path> paths;
    for (const auto& [number, path] : CopiesByNumber(file, label)) {
        paths.push_back(path);
    }
    return paths;
}

fs::path NextNumberedCopy(const fs::path& file, std::string_view label) {
    const auto copies = CopiesByNumber(file, label);
    // One above the highest number, without filling gaps: after copies 1 and 4 comes 5, so the
    // newest sorts last.
    return WithSuffix(file, fmt::format(".{}-{}", label, copies.empty() ? 1 : copies.rbegin()->first + 1));
}

void SetAsideDamaged(const fs::path& file) {
    if (fs::exists(file)) {
        fs::rename(file, NextNumberedCopy(file, "damaged"));
    }
}

}  // namespace Engine::Files
