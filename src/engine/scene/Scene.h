#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Asset.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A set of objects that are loaded and unloaded together. Until it is opened nothing in it wakes, which is
/// also how templates are kept.
class Scene final : public Object {
public:
    explicit Scene(std::string name);

    const std::string& Name() const { return name; }
    bool IsLoaded() const { return top->IsActive(); }
    std::vector<Ref<SceneObject>> RootObjects() const { return top->Children(); }

    // For the engine.
    /// The hidden object that the roots hang from, so that a scene opens and closes as one tree.
    SceneObject& Top() const { return *top; }
    void Open();
    void Close();
    /// Makes the object one of this scene's roots.
    void Take(SceneObject& object);
    /// Holds assets that were written into the scene's own objects, which a new load of the scene makes
    /// anew: they go with it, unless something else still shares them.
    void KeepAssets(std::vector<std::shared_ptr<Asset>> assets);

private:
    std::string name;
    /// Before the objects, so that it outlasts them.
    std::vector<std::shared_ptr<Asset>> ownAssets;
    std::unique_ptr<SceneObject> top;
};

}  // namespace Engine
