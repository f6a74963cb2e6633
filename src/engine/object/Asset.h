#pragma once

#include <memory>
#include <string>

#include "engine/object/Ref.h"

namespace Engine {

template <class T>
class Type;

/// Data that lives outside any scene and is shared by reference. An authored asset belongs to the content
/// library and lasts as long as the application, unless it is written inline in a scene's own objects: then
/// it goes with the scene. One made or copied at run time goes with its last std::shared_ptr. A field that
/// may hold either kind is a std::shared_ptr.
class Asset : public Object {
public:
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

protected:
    Asset() = default;

    /// Runs once its fields are filled, and those of every asset that it refers to.
    virtual void OnEnable() {}
    /// Runs when it is released, while it is still whole.
    virtual void OnDisable() {}

private:
    friend struct AssetLifecycle;

    std::string name;
    bool isEnabled = false;
};

/// The engine's side of an asset's life.
struct AssetLifecycle {
    /// Takes the asset into shared ownership that disables it before releasing it.
    static std::shared_ptr<Asset> Adopt(std::unique_ptr<Asset> asset);
    static void Enable(Asset& asset);
    static void Disable(Asset& asset);
};

/// Makes and enables an asset at run time.
template <std::derived_from<Asset> T, class... Args>
std::shared_ptr<T> CreateAsset(Args&&... args) {
    const auto asset = AssetLifecycle::Adopt(std::make_unique<T>(std::forward<Args>(args)...));
    AssetLifecycle::Enable(*asset);
    return std::static_pointer_cast<T>(asset);
}

}  // namespace Engine
