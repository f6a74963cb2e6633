#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Codec.h"

namespace Engine {

class Scene;

/// The authored files, as docs/content.md describes them. An asset or a template is loaded once, when first
/// needed, and is kept until the application ends. A mistake in a file throws DataError.
namespace Content {

Ref<Object> Load(std::string_view name, const ReferenceKind& kind);

/// An asset, a template, or a component on a template's root, named as content would refer to it.
template <class T>
Ref<T> Load(std::string_view name) {
    return Ref<T>::FromId(Load(name, ReferenceKindOf<T>()).Id());
}

/// Loads every scene, template, level, resource and asset, waking nothing, and returns the mistakes found.
std::vector<std::string> CheckAll();

/// Frees what can be had again from disk: the parsed files.
void ReleaseUnused();

// For the engine.
void Open(std::vector<std::filesystem::path> folders);
/// Disables the assets, the latest first.
void Close();
/// The scene with all its fields filled, not yet opened.
std::unique_ptr<Scene> BuildScene(std::string_view name);

}  // namespace Content

/// The templates and assets under content/resources: those that code asks for by name.
namespace Resources {

Ref<Object> Load(std::string_view name, const ReferenceKind& kind);
std::vector<Ref<Object>> LoadAll(const ReferenceKind& kind);

/// Empty when there is no resource of that name.
template <class T>
Ref<T> Load(std::string_view name) {
    return Ref<T>::FromId(Load(name, ReferenceKindOf<T>()).Id());
}

/// Every resource that is a T, in the order of their names.
template <std::derived_from<Asset> T>
std::vector<Ref<T>> LoadAll() {
    std::vector<Ref<T>> assets;
    for (const Ref<Object> asset : LoadAll(ReferenceKindOf<T>())) {
        assets.push_back(asset.As<T>());
    }
    return assets;
}

}  // namespace Resources

}  // namespace Engine
