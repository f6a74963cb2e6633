#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/content/DataNode.h"
#include "engine/storage/SaveSettings.h"

namespace Engine {

/// One save file through a run, with the copies beside it:
///
///     <file>.previous     what the last write replaced
///     <file>.kept-<n>     intact data that could not be used when a write replaced it
///     ....damaged-<n>     a damaged file or previous copy
///
/// Nothing ever overwrites or deletes the last two kinds. Every operation throws std::runtime_error.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& file);

    /// The records by key, from the newest usable copy; an empty map when nothing was ever saved.
    /// Throws when there are copies but none is usable.
    DataNode Read(const SaveSettings& settings);

    /// Stores `record` under `key`, beside the other records of the newest usable copy.
    void Write(std::string_view key, const DataNode& record, const SaveSettings& settings);

    /// Says that the game goes on without something that is stored, so that the next write keeps a copy.
    void KeepBeforeNextWrite() { mustKeep = true; }

    bool Exists() const;
    void Delete();

private:
    struct Copy {
        /// Foreign: intact, but written with another password or encryption type.
        enum class State { Missing, Usable, Foreign, Damaged };

        std::filesystem::path path;
        State state = State::Missing;
        std::string bytes;
        DataNode records;
    };

    static Copy Examine(const std::filesystem::path& path, const SaveSettings& settings);
    std::optional<DataNode> NewestUsable(const Copy& current, const Copy& previous,
                                         const SaveSettings& settings) const;
    void Protect(const Copy& copy) const;
    void Keep(const std::string& bytes) const;

    std::filesystem::path file;
    std::filesystem::path previousFile;
    bool mustKeep = false;
};

}  // namespace Engine
