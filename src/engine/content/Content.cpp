/*
 * Keeps one set of content files and one library of loaded objects for the whole application, and
 * sends each load through a short-lived Loader over both. Open comes first, since until then there
 * are no folders to search. A load has two steps, the Loader's own loading and then Finish, which
 * is skipped when the first step throws. Resources takes the same path, but confines names to one
 * folder and looks for the file beforehand.
 */
#include "engine/content/Content.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Static.h"
#include "engine/content/Loader.h"

namespace Engine {
namespace {

constexpr std::string_view yamlEnding = ".yaml";

Static<ContentFiles> files;
Static<Library> library;

std::string WithoutEnding(std::string_view file) {
    // The name must end in ".yaml", as those from ListDocuments do: "assets/a.yaml" has 13
    // characters and keeps the first 8, "assets/a".
    return std::string(file.substr(0, file.size() - yamlEnding.size()));
}

void LoadLayers() {
    const std::string file = "layers.yaml";
    // The layers file is optional; without it no layer is added here.
    if (!files->Locate(file)) {
        return;
    }

    for (const DataNode& name : files->Document(file).Items()) {
        try {
            Layers::Add(name.Text());
        } catch (const std::length_error& error) {
            // Turned into a DataError so that the message carries the place of the offending name.
            throw DataError(name, error.what());
        }
    }
}

/// Tells by a blank one of its class, so that the others are neither loaded nor enabled.
bool IsAssetOfKind(const DataNode& document, const ReferenceKind& kind) {
    return Loader::IsAssetDocument(document) &&
           std::ranges::any_of(document.Entries(), [&](const DataNode& entry) {
               const TypeInfo* type = Types().Find(entry.Key());
               // A type without `create` cannot yield a blank and so never counts.
               return type && type->create && kind.accepts(*type->create());
           });
}

}  // namespace

Ref<Object> Content::Load(std::string_view name, const ReferenceKind& kind) {
    Loader loader(*files, *library);
    // The name comes from code rather than a file, so its place is left empty and a message about
    // it starts without one.
    const DataNode nameNode = DataNode::Scalar(std::string(name), {});
    const Ref<Object> loaded = loader.Load(nameNode, kind);
    if (!loaded) {
        throw DataError(nameNode, fmt::format("There is no content named '{}'", name));
    }
    loader.Finish();
    return loaded;
}

std::unique_ptr<Scene> Content::BuildScene(std::string_view name) {
    Loader loader(*files, *library);
    std::unique_ptr<Scene> scene = loader.LoadScene(fmt::format("scenes/{}{}", name, yamlEnding), name);
    loader.Finish();
    return scene;
}

std::vector<std::string> Content::CheckAll() {
    std::vector<std::string> mistakes;
    const auto checkEach = [&mistakes](std::string_view folder, auto load) {
        for (const std::string& file : files->ListDocuments(folder)) {
            try {
                load(WithoutEnding(file));
            } catch (const DataError& error) {
                // A mistake in a shared file turns up once for each user.
                if (std::ranges::count(mistakes, error.what()) == 0) {
                    mistakes.emplace_back(error.what());
                }
            }
        }
    };

    for (const std::string_view folder : {"assets", "templates", "levels", "resources"}) {
        checkEach(folder, [](const std::string& name) { Load<Object>(name); });
    }
    // BuildScene puts the folder and the ending back itself, so "scenes/a/b" is passed on as
    // "a/b".
    checkEach("scenes", [](const std::string& name) { BuildScene(name.substr(name.find('/') + 1)); });
    return mistakes;
}

void Content::ReleaseUnused() {
    // The library is left alone, so loaded objects stay; references obtained from Document become
    // invalid.
    files->ForgetDocuments();
}

void Content::Open(std::vector<std::filesystem::path> folders) {
    *files = ContentFiles(std::move(folders));
    // The layers are read through `files`, so the new folders must be in place first.
    LoadLayers();
}

void Content::Close() {
    // The index is tested before it is lowered: three assets are visited as 2, 1, 0, and an empty
    // library is not entered.
    for (size_t i = library->assets.size(); i-- > 0;) {
        AssetLifecycle::Disable(*library->assets[i]);
    }
    // The library is already empty when the old contents are destroyed, at the end of this
    // function.
    const Library released = std::exchange(*library, {});
}

Ref<Object> Resources::Load(std::string_view name, const ReferenceKind& kind) {
    const std::string path = fmt::format("resources/{}", name);
    // Only a missing file gives an empty reference; a mistake inside one that exists still throws.
    return files->Locate(path + std::string(yamlEnding)) ? Content::Load(path, kind) : nullptr;
}

std::vector<Ref<Object>> Resources::LoadAll(const ReferenceKind& kind) {
    std::vector<Ref<Object>> assets;
    for (const std::string& file : files->ListDocuments("resources")) {
        if (IsAssetOfKind(files->Document(file), kind)) {
            assets.push_back(Content::Load(WithoutEnding(file), kind));
        }
    }
    return assets;
}

}  // namespace Engine
