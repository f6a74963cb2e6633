#include "fuzz/SavedRecordFuzzer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "engine/base/BuildSettings.h"
#include "engine/content/Content.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveEnvelope.h"
#include "fuzz/FuzzGame.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Stops the run: the target itself is wrong, not the game.
[[noreturn]] void Fail(std::string_view problem) {
    fmt::print(stderr, "{}\n", problem);
    std::abort();
}

/// How the asset seals its file, learnt from a file that it writes itself.
SaveSettings SettingsOf(SavedDataSO<>& asset, const fs::path& file, std::string_view fileName) {
    asset.Load();
    asset.Save();
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes) {
        Fail(fmt::format("the asset does not save to {}", file.string()));
    }

    SaveSettings settings{std::string(fileName)};
    if (!SaveEnvelope::Unseal(*bytes, settings)) {
        settings = {std::string(fileName), EncryptionType::AES, std::string(BuildSettings::SavePassword())};
    }
    return settings;
}

/// Loads as the game does: a failure is reported once, and the next load goes on from the default.
void Load(SavedDataSO<>& asset) {
    try {
        asset.Load();
    } catch (const SaveFileError&) {
        asset.Load();
    }
    if (!asset.IsLoaded()) {
        Fail("a load gave no record");
    }
}

}  // namespace

int FuzzSavedRecord(std::string_view assetName, std::string_view saveFileName, const uint8_t* data,
                    size_t size, const std::function<void(SavedDataSO<>&)>& use) {
    static FuzzGame game;
    static const Ref<SavedDataSO<>> asset = Content::Load<SavedDataSO<>>(assetName);
    const fs::path saves = game.DataFolder() / "saves";
    const fs::path file = saves / fmt::format("{}.save", saveFileName);
    static const SaveSettings settings = SettingsOf(*asset, file, saveFileName);

    // Nothing of the last input: no previous, damaged or kept copy, and no failure remembered.
    fs::remove_all(saves);
    fs::create_directories(saves);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary) << SaveEnvelope::Seal(text, settings);
    SaveFiles::Open(game.DataFolder());

    Load(*asset);
    if (use) {
        use(*asset);
    }
    asset->Save();
    // What the game saved it must read back.
    asset->Load();
    game.Step();
    return 0;
}
