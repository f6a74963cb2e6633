#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/content/Records.h"
#include "engine/storage/SaveSettings.h"

namespace Engine {

/// A save file could not be loaded, saved or deleted. The message says which file and why.
class SaveFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Records by key in named files, in the folder "saves" of the data folder. Main thread only.
///
/// A missing file or key is no error. A damaged file is set aside and its previous copy serves. When a
/// stored record cannot be had (no good copy, another password, another shape) its load throws, and later
/// loads find nothing, so that the game can go on from the default; what was stored is then kept in a copy
/// before a save replaces it. Every failure, also an unsafe file name, is a SaveFileError.
namespace SaveFiles {

void Open(const std::filesystem::path& dataFolder);

std::optional<DataNode> LoadRecord(std::string_view key, const SaveSettings& settings);

/// Hands the record to `read`, which throws DataError if it is of the wrong shape. Returns whether there
/// was a record and `read` took it.
bool LoadRecord(std::string_view key, const SaveSettings& settings,
                const std::function<void(const DataNode&)>& read);

/// Returns once the record is on the disk. The file's other records stay.
void SaveRecord(std::string_view key, const DataNode& record, const SaveSettings& settings);

/// The stored record, or `defaultValue` when there is none. A field that the file lacks keeps the value
/// that T's constructor gives it.
template <class T>
T Load(std::string_view key, T defaultValue, const SaveSettings& settings) {
    T loaded{};
    if (LoadRecord(key, settings, [&loaded](const DataNode& record) { ReadRecord(record, loaded); })) {
        return loaded;
    }
    return defaultValue;
}

template <class T>
void Save(std::string_view key, const T& record, const SaveSettings& settings) {
    SaveRecord(key, WriteRecord(record), settings);
}

bool Exists(std::string_view fileName);

/// Deletes the file, with all its records and its previous copy, if there is one.
void Delete(std::string_view fileName);

}  // namespace SaveFiles
}  // namespace Engine
