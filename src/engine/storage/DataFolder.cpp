/*
 * Works out where the player's state lives and keeps a second instance out of that folder.
 * DefaultDataFolder takes the path from the environment or else the user's account, and
 * DataFolderLock creates and locks the folder it is given. A lock held elsewhere is thrown to the
 * caller, while an unusable folder is only logged.
 */
#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/BuildSettings.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// An empty or relative path in such a variable counts as not set.
std::optional<fs::path> FolderFromEnvironment(const char* variable) {
    const char* const value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path HomeFolder() {
    if (const auto home = FolderFromEnvironment("HOME")) {
        return *home;
    }
    // A user id need not have an account entry; then the working directory serves.
    const passwd* const account = getpwuid(getuid());
    return account ? fs::path(account->pw_dir) : fs::current_path();
}

void LogUnwritable(const fs::path& folder, std::error_code error) {
    Log::Error("The data folder {} cannot be written to ({}): progress will not be saved", folder.string(),
               error.message());
}

}  // namespace

fs::path DefaultDataFolder() {
    const auto dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    return (dataHome ? *dataHome : HomeFolder() / ".local/share") / "carrowind";
}

DataFolderInUse::DataFolderInUse(const fs::path& folder)
    : std::runtime_error(fmt::format("{} is already running with the data folder {}",
                                     BuildSettings::ProductName(), folder.string())) {}

DataFolderLock::DataFolderLock(const fs::path& folder) {
    try {
        fs::create_directories(folder);
        lockedFolder.emplace(folder, O_RDONLY | O_DIRECTORY);
    } catch (const std::system_error& error) {
        LogUnwritable(folder, error.code());
        // `lockedFolder` is still empty here, so this object holds no lock.
        return;
    }

    // The lock is on the folder itself, so that it needs no room and leaves nothing behind.
    if (flock(lockedFolder->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw DataFolderInUse(folder);
    }
    // Opening the folder needed only read permission, so write permission is asked for separately.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0) {
        LogUnwritable(folder, {errno, std::generic_category()});
    }
}

}  // namespace Engine
