/*
 * Keeps one SaveFile for each name used since Open and turns its errors into SaveFileError.
 * Loading and saving work together through two memories: the failed loads, which make a failure
 * throw once and then count as no record, and the SaveFile's own flag, which makes the next write
 * keep a copy. After Open, the operations reach their file through FileNamed, which rejects bad
 * names and calls made too early.
 */
#include "engine/storage/SaveFiles.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/base/Static.h"
#include "engine/storage/SaveFile.h"

namespace Engine::SaveFiles {
namespace {

/// Leaves room for the suffixes within the 255 bytes that file systems allow.
constexpr size_t longestName = 200;

struct Library {
    std::filesystem::path folder;
    std::map<std::string, SaveFile> files;
    /// The file names and keys whose load has failed, and has not succeeded since.
    std::set<std::pair<std::string, std::string>> failedLoads;
};

Static<Library> library;

bool IsPlainName(std::string_view name) {
    // The byte is taken as unsigned, since 0xC3, the first byte of é in UTF-8, would be -61 as a
    // signed char and pass for a control character.
    const auto isForbidden = [](unsigned char byte) { return byte < ' ' || byte == '/' || byte == '\\'; };
    return !name.empty() && name.size() <= longestName && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

SaveFile& FileNamed(std::string_view name) {
    if (!IsPlainName(name)) {
        throw SaveFileError(fmt::format("{:?} is not a valid name for a save file", name));
    }
    if (library->folder.empty()) {
        throw SaveFileError(fmt::format("The save file '{}' is used before a data folder is open", name));
    }
    // No copy of a file ends in this extension, so no name can stand for another file's copy.
    const auto path = library->folder / fmt::format("{}.save", name);
    // Map nodes do not move when others are added, so the reference stays valid until Open
    // replaces the library.
    return library->files.try_emplace(std::string(name), path).first->second;
}

SaveFileError Failure(std::string_view name, std::string_view action, const std::exception& cause) {
    return SaveFileError(fmt::format("The save file '{}' cannot be {}: {}", name, action, cause.what()));
}

}  // namespace

void Open(const std::filesystem::path& dataFolder) {
    *library = {.folder = std::filesystem::absolute(dataFolder) / "saves"};
}

std::optional<DataNode> LoadRecord(std::string_view key, const SaveSettings& settings) {
    std::optional<DataNode> found;
    LoadRecord(key, settings, [&found](const DataNode& record) { found = record; });
    return found;
}

bool LoadRecord(std::string_view key, const SaveSettings& settings,
                const std::function<void(const DataNode&)>& read) {
    SaveFile& file = FileNamed(settings.fileName);
    const std::pair load(settings.fileName, std::string(key));
    try {
        const DataNode records = file.Read(settings);
        const DataNode* const record = records.Find(key);
        if (record) {
            read(*record);
        }
        // A missing key also counts as success here, since the file itself could be read.
        library->failedLoads.erase(load);
        return record != nullptr;
    } catch (const std::runtime_error& error) {
        file.KeepBeforeNextWrite();
        // Inserting succeeds only the first time, so the first failure for this file and key
        // throws and a second returns false. Another key of the same file still throws once for
        // itself.
        if (library->failedLoads.insert(load).second) {
            throw Failure(settings.fileName, "loaded", error);
        }
        return false;
    }
}

void SaveRecord(std::string_view key, const DataNode& record, const SaveSettings& settings) {
    // Outside the try block, so that its SaveFileError is not wrapped in a second one.
    SaveFile& file = FileNamed(settings.fileName);
    try {
        file.Write(key, record, settings);
    } catch (const std::runtime_error& error) {
        throw Failure(settings.fileName, "saved", error);
    }
    library->failedLoads.erase({settings.fileName, std::string(key)});
}

bool Exists(std::string_view fileName) {
    return FileNamed(fileName).Exists();
}

void Delete(std::string_view fileName) {
    SaveFile& file = FileNamed(fileName);
    try {
        file.Delete();
    } catch (const std::runtime_error& error) {
        throw Failure(fileName, "deleted", error);
    }
}

}  // namespace Engine::SaveFiles
