#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/application/Application.h"
#include "engine/storage/ScratchFolder.h"

/// The whole game, headless, as a fuzz target drives it: every layer's types, the game's content behind a
/// folder of the target's own, and a data folder of its own. Launched once for the life of the process, as
/// a launch costs far more than one input. The log stays off the console, where a target would drown in it.
class FuzzGame {
public:
    explicit FuzzGame(const std::function<void(Engine::LaunchSettings&)>& adjust = nullptr);

    /// The folder whose files hide the game's own.
    std::filesystem::path OwnContent() const { return folder.Path() / "content"; }
    std::filesystem::path DataFolder() const { return folder.Path() / "data"; }
    /// Every content folder, the target's own first.
    const std::vector<std::filesystem::path>& ContentFolders() const { return settings.contentFolders; }

    /// Writes a file under OwnContent, making the folders on its way.
    void Write(const std::filesystem::path& file, std::string_view bytes) const;

    /// One frame of 1/60 s, which also frees what the last input destroyed.
    void Step();

private:
    Engine::ScratchFolder folder;
    Engine::LaunchSettings settings;
    Engine::Application application;
};
