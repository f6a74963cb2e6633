#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/storage/Files.h"

namespace Engine {

/// Where the player's state lives unless told otherwise: $XDG_DATA_HOME/carrowind, or else
/// ~/.local/share/carrowind.
std::filesystem::path DefaultDataFolder();

/// Another running instance holds the data folder. The message is one line, fit to show to the player.
class DataFolderInUse : public std::runtime_error {
public:
    explicit DataFolderInUse(const std::filesystem::path& folder);
};

/// Keeps other instances of the game off a data folder, until it is destroyed or the process dies.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws DataFolderInUse. A folder that cannot be made or written to is
    /// only logged, since the game can be played without saving.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    std::optional<Files::Descriptor> lockedFolder;
};

}  // namespace Engine
