// A content file of any text, read as the game reads its own: as a scene when it lists objects, otherwise as
// a resource, which is an asset or a template by what it names. It may build on, and refer to, the game's
// real content and types. A mistake must come out as a DataError and nothing else.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Yaml.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzGame.h"

using namespace Engine;

namespace {

constexpr std::string_view name = "fuzzed";

bool ListsObjects(const std::string& text) {
    try {
        const DataNode document = ParseYaml(text, std::string(name));
        return document.IsMap() && document.Find("objects");
    } catch (const DataError&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzGame game;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool isScene = ListsObjects(text);
    const std::filesystem::path file = fmt::format("{}/{}.yaml", isScene ? "scenes" : "resources", name);
    game.Write(file, text);

    // Opened afresh, so that nothing of the last input is still known.
    Content::Open(game.ContentFolders());
    try {
        if (isScene) {
            Content::BuildScene(name);
        } else {
            Content::Load<Object>(fmt::format("resources/{}", name));
        }
    } catch (const DataError& error) {
        // Told as the game tells a mistake in its content, through the log, which this game keeps quiet.
        Log::Exception(error);
    }
    Content::Close();
    game.Step();

    std::filesystem::remove(game.OwnContent() / file);
    return 0;
}
