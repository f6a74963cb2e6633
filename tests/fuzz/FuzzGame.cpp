/*
 * Launches the application over a scratch folder for the fuzz targets, which then write content
 * into that folder and step frames.
 */
#include "fuzz/FuzzGame.h"

#include <fstream>

#include "app/DefineGame.h"
#include "engine/base/Log.h"
#include "support/ProjectFolder.h"

namespace {

Engine::LaunchSettings Settings(const Engine::ScratchFolder& folder,
                                const std::function<void(Engine::LaunchSettings&)>& adjust) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::LaunchSettings settings;
    // The game's types, but not its start: no manager is spawned and no scene loaded.
    settings.game.registerTypes = DefineGame().registerTypes;
    settings.contentFolders = {folder.Path() / "content", FlagContentFolder(), ProjectFolder() / "content"};
    settings.dataFolder = folder.Path() / "data";
    // Runs last, so a target can override anything set above.
    if (adjust) {
        adjust(settings);
    }
    return settings;
}

}  // namespace

// Members are built in the order of their declaration: the folder must exist before Settings reads
// its path, and the settings before the application takes them.
FuzzGame::FuzzGame(const std::function<void(Engine::LaunchSettings&)>& adjust)
    : settings(Settings(folder, adjust)), application(settings) {}

void FuzzGame::Write(const std::filesystem::path& file, std::string_view bytes) const {
    const std::filesystem::path path = OwnContent() / file;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes with this statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void FuzzGame::Step() {
    application.Step(1.0f / 60);
}
